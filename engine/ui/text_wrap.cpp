/*
 * Splits a text at '\n' into paragraphs and wraps each one greedily, from characters decoded once
 * with their byte places and advances. The lines are views into the caller's text, which must
 * outlive them.
 */
#include "engine/ui/text_wrap.h"

#include <cmath>
#include <string>

#include "engine/runtime/utf8.h"

namespace engine::ui {
namespace {

struct PlacedChar {
  size_t at = 0;  // first byte in the text
  size_t size = 0;
  char32_t codePoint = 0;
  float advance = 0.0f;
};

bool IsWrapSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

bool NeverStartsLine(char32_t c) {
  static constexpr std::u32string_view kClosing = U"，。！？：；、）」』】》〉〕〗〙”’…,.!?:;)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool NeverEndsLine(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（「『【《〈〔〖〘“‘([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// Spaces and punctuation are tested first, so they overrule the CJK rule. No break comes before a
// space, so a run of spaces breaks after its last one.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsWrapSpace(after) || NeverStartsLine(after) || NeverEndsLine(before)) return false;
  return IsWrapSpace(before) || IsCjk(before) || IsCjk(after);
}

// Room for the rounding of sums of advances: a text measured at a width
// and then laid out in exactly that width must not wrap.
float WithSlack(float maxWidth) { return maxWidth + 1e-4f * (1.0f + std::abs(maxWidth)); }

TextLine LineOf(std::string_view text, const std::vector<PlacedChar>& chars, size_t begin, size_t end) {
  TextLine line;
  // An empty range has no last character, and end - 1 would wrap round at 0.
  if (begin == end) return line;
  line.text = text.substr(chars[begin].at, chars[end - 1].at + chars[end - 1].size - chars[begin].at);
  for (size_t i = begin; i < end; ++i) line.width += chars[i].advance;
  return line;
}

// The lines of one paragraph (no '\n' in it), appended to `lines`.
void WrapParagraph(std::string_view paragraph, float limit, const GlyphAdvance& advance, std::vector<TextLine>& lines) {
  std::vector<PlacedChar> chars;
  for (size_t at = 0; at < paragraph.size();) {
    const Utf8Char c = DecodeUtf8At(paragraph, at);
    chars.push_back({at, c.size, c.codePoint, advance(c.codePoint)});
    at += c.size;
  }
  if (chars.empty()) {
    lines.push_back({paragraph.substr(0, 0), 0.0f});
    return;
  }
  size_t start = 0;
  // Each round scans one line from its start. With advances of 5 and width 20, "ab cd" passes the
  // limit at d with the break noted before c, giving "ab" and then "cd".
  while (true) {
    float width = 0.0f;
    bool ink = false;  // a break right after leading spaces would leave an empty line
    size_t breakAt = start;
    size_t i = start;
    for (; i < chars.size(); ++i) {
      const char32_t c = chars[i].codePoint;
      // Noted before this character's width is tested, so the one that overflows can itself start
      // the next line.
      if (i > start && ink && MayBreakBetween(chars[i - 1].codePoint, c)) breakAt = i;
      width += chars[i].advance;
      ink = ink || !IsWrapSpace(c);
      // A space may pass the edge, as it is dropped at a break. With no break noted the scan runs
      // on past the limit, and since breakAt must lie beyond start, each round moves forward.
      if (width > limit && !IsWrapSpace(c) && breakAt > start) break;
    }
    if (i == chars.size()) {
      lines.push_back(LineOf(paragraph, chars, start, chars.size()));
      return;
    }
    size_t end = breakAt;
    while (end > start && IsWrapSpace(chars[end - 1].codePoint)) --end;
    lines.push_back(LineOf(paragraph, chars, start, end));
    start = breakAt;
  }
}

}  // namespace

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::vector<TextLine> WrapText(std::string_view utf8, float maxWidth, const GlyphAdvance& advance) {
  std::vector<TextLine> lines;
  // An infinite width stays infinite, so no line passes it.
  const float limit = WithSlack(maxWidth);
  size_t start = 0;
  while (true) {
    const size_t end = utf8.find('\n', start);
    // A text ending in '\n' gets a last empty line.
    WrapParagraph(utf8.substr(start, end == std::string_view::npos ? end : end - start), limit, advance, lines);
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace engine::ui
