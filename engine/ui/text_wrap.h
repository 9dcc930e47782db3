#pragma once
// Where a text breaks into lines in a given width: the one routine behind
// measuring a label, drawing it and the estimate tests lay out with, so
// the size a label reports and the lines it draws never disagree.
//
// Rules, greedy line by line:
// - '\n' always breaks.
// - Chinese (and other CJK) text may break between any two characters, and
//   between a CJK character and a Latin word.
// - Latin text breaks at spaces only. A word is never cut: one that is
//   wider than the whole line gets a line of its own and runs past the
//   edge, so a number or a single word in a narrow label (the coin
//   counter, "SETTINGS" on a small button) stays in one piece.
// - Closing punctuation and closing brackets (，。！？：；、）」 and their
//   Latin forms) never start a line, and opening brackets never end one:
//   they stay with the character they belong to, even past the edge.
// - The spaces at a break are dropped from both lines. A line that is not
//   broken keeps its text exactly, so a text that fits is laid out as if
//   there were no wrapping at all.
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace engine::ui {

// The width to pass when a text must not wrap (it still breaks at '\n').
inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

struct TextLine {
  std::string_view text;  // a part of the wrapped text, without the break
  float width = 0.0f;     // the sum of its characters' advances
};

// How far the pen moves for one character at the text's size.
using GlyphAdvance = std::function<float(char32_t)>;

// The lines of `utf8` when it is laid out `maxWidth` wide (in the units of
// `advance`). Always at least one line; an empty text is one empty line.
// A width smaller than one character gives one character (or one word)
// per line.
std::vector<TextLine> WrapText(std::string_view utf8, float maxWidth, const GlyphAdvance& advance);

// Ideographs, kana, Hangul, CJK punctuation and full-width forms: a line may
// break on either side of them.
bool IsCjk(char32_t c);

}  // namespace engine::ui
