// Where texts break into lines: the rules shared by measuring and drawing,
// on the estimate's widths (at font size 2 a Latin character is 1 unit
// wide, a CJK character 2), so each row reads as a count of characters.
#include "engine/ui/text_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text_layout.h"

namespace {

using engine::ui::EstimateLines;
using engine::ui::kNoWrap;
using engine::ui::TextLine;

// Drops the widths, so that a row can list its lines as plain strings.
std::vector<std::string> LinesOf(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const TextLine& line : lines) out.emplace_back(line.text);
  return out;
}

// Width is in the units of font size 2, so 10 holds ten Latin characters or five CJK ones.
struct WrapCase {
  const char* why;
  const char* text;
  float width;
  std::vector<std::string> lines;
};

// Each row runs as a test of its own, so one failing row does not hide the others.
class TextWrapTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTable, BreaksWhereTheRulesSay) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(LinesOf(EstimateLines(c.text, 2.0f, c.width)), c.lines) << c.why;
}

// Two rows traced. "the quick" is 9 wide and adding " brown" makes 15, over 10, so the line ends
// there and the space goes. In the row on closing punctuation four characters fill the 8 units,
// but the comma would then start the next line, so the fourth moves down with it. The second line
// stops at 6 for the same reason: one more character would fit, but the exclamation mark after it
// would not.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTable,
    ::testing::Values(
        WrapCase{"English breaks between words, and the spaces at a break go",
                 "the quick brown fox",
                 10.0f,
                 {"the quick", "brown fox"}},
        WrapCase{"a line that fits keeps its text exactly, trailing space included", "fits ", 5.0f, {"fits "}},
        WrapCase{"a word wider than the line is not cut: it takes a line of its own",
                 "a extraordinary b",
                 6.0f,
                 {"a", "extraordinary", "b"}},
        WrapCase{"a number in a narrow label stays in one piece", "123456", 2.0f, {"123456"}},
        WrapCase{"Chinese breaks between any two characters", "恭喜成功解锁", 6.0f, {"恭喜成", "功解锁"}},
        WrapCase{"closing punctuation never starts a line: it takes its character along",
                 "恭喜成功，解锁！",
                 8.0f,
                 {"恭喜成", "功，解", "锁！"}},
        WrapCase{"nor does Latin punctuation after Chinese", "失败!", 4.0f, {"失", "败!"}},
        WrapCase{"an opening bracket stays with what it opens", "进入（下一关）", 6.0f, {"进入", "（下一", "关）"}},
        WrapCase{"mixed: a break between Chinese and a Latin word, none inside the word",
                 "关卡12解锁",
                 6.0f,
                 {"关卡12", "解锁"}},
        WrapCase{"mixed: the Latin words of a Chinese sentence still break at spaces",
                 "观看 video 解锁",
                 7.0f,
                 {"观看", "video", "解锁"}},
        WrapCase{"explicit newlines break, also when the text would fit", "OK\n\nGo on", kNoWrap, {"OK", "", "Go on"}},
        WrapCase{
            "explicit newlines and wrapping together", "one two\nthree four", 5.0f, {"one", "two", "three", "four"}},
        WrapCase{"a text ending in a newline has an empty last line", "end\n", kNoWrap, {"end", ""}},
        WrapCase{"an empty text is one empty line", "", 10.0f, {""}},
        WrapCase{"a width under one glyph: one character or one word a line, never an empty line",
                 "开始 go on",
                 0.5f,
                 {"开", "始", "go", "on"}},
        WrapCase{"leading spaces of a paragraph stay, they never make an empty line", "  ab cd", 3.0f, {"  ab", "cd"}},
        WrapCase{"runs of spaces at a break all go", "ab    cd", 3.0f, {"ab", "cd"}}));

TEST(TextWrap, WidthsAreThoseOfTheLinesAsDrawn) {
  const std::vector<TextLine> lines = EstimateLines("关卡 12 unlock", 2.0f, 8.0f);
  // The line count must hold before lines[1] is read, so a mismatch ends the test here.
  ASSERT_EQ(LinesOf(lines), (std::vector<std::string>{"关卡 12", "unlock"}));
  // 2 + 2 + 1 + 1 + 1 = 7. The space at the break is gone from the text and must not be counted in
  // the width either.
  EXPECT_FLOAT_EQ(lines[0].width, 7.0f) << "2 ideographs, a space and 2 digits";
  EXPECT_FLOAT_EQ(lines[1].width, 6.0f);
}

TEST(TextWrap, TheEstimateMeasuresTheWrappedLines) {
  const engine::ui::TextLayout& layout = engine::ui::TextLayout::Current();
  const engine::Vec2 oneLine = layout.Measure("the quick brown fox", 20.0f, kNoWrap);
  // At size 20 a Latin character is 10 wide, so 19 characters make 190, and one line is 24 high.
  EXPECT_EQ(oneLine, engine::Vec2(190.0f, 24.0f));
  // The width returned is that of the widest line, 9 characters or 90, and not the 100 allowed.
  // Two lines are 48 high.
  EXPECT_EQ(layout.Measure("the quick brown fox", 20.0f, 100.0f), engine::Vec2(90.0f, 48.0f));
  // The limit is inclusive: a line exactly as wide as the space must not wrap, or a label sized to
  // its own text would break.
  EXPECT_EQ(layout.Measure("the quick brown fox", 20.0f, oneLine.x), oneLine)
      << "a text measured unwrapped fits in exactly its own width";
}

// E5 announces a three-byte UTF-8 character and 85 continues it, but the next byte already starts
// the following ideograph.
TEST(TextWrap, BadBytesTakeTheirPlaceWithoutSplittingCharacters) {
  // A cut-short character is one replacement per byte; the good ideograph
  // after it is not split apart.
  const std::vector<TextLine> lines = EstimateLines("ab\xE5\x85开", 2.0f, 2.0f);
  for (const TextLine& line : lines) EXPECT_FALSE(line.text.empty());
  // Joining gives back the input because this text has no spaces or newlines, which a break would
  // drop.
  std::string joined;
  for (const TextLine& line : lines) joined += line.text;
  EXPECT_EQ(joined, "ab\xE5\x85开") << "every byte is on exactly one line";
}

}  // namespace
