/*
 * Follows text from the font's line breaking and measuring, through glyph quads in its atlas, to
 * the vertices of the interface batches. Lines yields the broken lines that Layout places, and the
 * wrapping tests check that the batches draw the same breaks that were measured. Sizes that depend
 * on the font's own shapes are checked as ranges, not exact values. The UTF-8 decoder is tested on
 * its own at the end, without a font.
 */
#include "engine/text/font.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/interface_batches.h"
#include "engine/render/png_writer.h"
#include "engine/runtime/utf8.h"
#include "engine/text/font_text_layout.h"
#include "tests/support/runtime_fixture.h"

namespace {

using engine::Vec2;

class RenderText : public testsupport::RuntimeTest {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can use `font` without
  // checking it.
  void SetUp() override {
    font = engine::Font::Default();
    ASSERT_TRUE(font) << "assets/Fonts/UI.otf is missing: run tools/fonts/subset_font.sh";
  }

  // Coverage of the atlas under the glyph quads, summed.
  static double InkOf(const engine::Font& f, const std::vector<engine::GlyphQuad>& quads) {
    const engine::Picture& atlas = *f.Atlas();
    double ink = 0;
    for (const engine::GlyphQuad& q : quads) {
      // Texture coordinates run from 0 to 1, so multiplying by the atlas size gives texel bounds,
      // with the upper ones left out of the loops.
      const int x0 = static_cast<int>(q.uvMin.x * atlas.width), x1 = static_cast<int>(q.uvMax.x * atlas.width);
      const int y0 = static_cast<int>(q.uvMin.y * atlas.height), y1 = static_cast<int>(q.uvMax.y * atlas.height);
      // Pixels are four bytes with alpha last: in an atlas 512 wide, texel (2, 1) has its alpha at
      // (512 + 2) * 4 + 3 = 2059. A fully covered texel adds 255.
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ink += atlas.rgba[(static_cast<size_t>(y) * atlas.width + x) * 4 + 3];
    }
    return ink;
  }

  std::shared_ptr<engine::Font> font;
};

TEST_F(RenderText, ChineseAndLatinMeasureAndHaveInk) {
  EXPECT_TRUE(font->HasGlyph(U'关'));
  EXPECT_TRUE(font->HasGlyph(U'A'));
  // The expected width is 2 * 40 + 2 * 22 = 124, give or take 8 for the font's real advances.
  const Vec2 level = font->Measure("关卡12", 40.0f);
  // Ideographs are one em wide, digits about half.
  EXPECT_NEAR(level.x, 40.0f * 2 + 2 * 22.0f, 8.0f);
  EXPECT_GT(level.y, 40.0f);
  EXPECT_LT(level.y, 70.0f);
  EXPECT_EQ(font->Measure("关卡12\n关卡12", 40.0f).y, 2 * level.y) << "lines stack";
  EXPECT_FLOAT_EQ(font->Measure("LEVEL7", 20.0f).x * 2, font->Measure("LEVEL7", 40.0f).x) << "scales with size";

  const auto quads = font->Layout(font->Lines("开始 Play", 32.0f), 32.0f);
  EXPECT_EQ(quads.size(), 6u) << "the space draws nothing";
  // The bound equals one solid 32 x 32 square, 261,120, to be exceeded by the six glyphs together.
  EXPECT_GT(InkOf(*font, quads), 32.0 * 32.0 * 255.0) << "glyphs are not empty";
  for (const auto& q : quads) EXPECT_LE(q.max.y, 0.0f) << "quads hang below the text's top";
}

TEST_F(RenderText, MissingCharacterIsABoxAndOneLogLine) {
  const char32_t missing = U'龘';
  // The test needs a character the default font lacks; adding this one to the font stops it here.
  ASSERT_FALSE(font->HasGlyph(missing));
  const auto quads = font->Layout(font->Lines("龘龘", 32.0f), 32.0f);
  ASSERT_EQ(quads.size(), 2u) << "drawn as the font's box";
  EXPECT_GT(InkOf(*font, quads), 0.0);
  EXPECT_GT(font->Measure("龘", 32.0f).x, 0.0f);
  // The character was met twice in the layout and once more in Measure, yet it is logged once.
  EXPECT_EQ(log.Count("U+9F98"), 1u);
}

TEST_F(RenderText, MissingOrBrokenFontFilesAreReported) {
  EXPECT_FALSE(engine::Font::Load({"/nonexistent/font.otf"}));
  EXPECT_TRUE(log.Contains("/nonexistent/font.otf"));
  const std::string notAFont = std::string(SPINDROP_ASSETS_DIR) + "/Fonts/UI.LICENSE.txt";
  EXPECT_FALSE(engine::Font::Load({notAFont}));
  engine::FontTextLayout layout(nullptr);
  EXPECT_EQ(layout.Measure("开始", 20.0f, engine::ui::kNoWrap), Vec2(0.0f)) << "measures as empty, never crashes";
}

TEST_F(RenderText, InterfaceTextLandsInsideItsRectAtItsAlignment) {
  engine::ui::DrawList list;
  list.scaleFactor = 2.0f;
  engine::ui::DrawText centred;
  centred.rect = {{0, 0}, {200, 50}};
  centred.text = "关卡7";
  centred.fontSize = 20.0f;
  centred.alignment = engine::ui::TextAlign::MiddleCenter;
  list.items.push_back(centred);
  const engine::InterfaceBatches out = engine::BuildInterfaceBatches(list, font.get());
  ASSERT_EQ(out.batches.size(), 1u);
  // The bounds start inverted so that the first vertex replaces both; with no vertices the centre
  // checks below would fail.
  Vec2 min(1e9f), max(-1e9f);
  for (const auto& v : out.batches[0].vertices) {
    min = glm::min(min, Vec2(v.position));
    max = glm::max(max, Vec2(v.position));
  }
  // In pixels: the rect is 400 x 100; the text is centred in it.
  EXPECT_NEAR((min.x + max.x) / 2, 200.0f, 6.0f);
  // The bounds are those of the drawn vertices, not of the measured line, so the vertical middle
  // gets more slack.
  EXPECT_NEAR((min.y + max.y) / 2, 50.0f, 10.0f);
  EXPECT_GT(min.x, 0.0f);
  EXPECT_LT(max.y, 100.0f);
}

TEST_F(RenderText, WrappedTextDrawsTheMeasuredLinesInsideItsWidth) {
  // Canvas units at scale 2: the lines break at the canvas width at the
  // canvas font size, and the pixels are those lines scaled.
  constexpr float kWrapWidth = 300.0f, kWrapFontSize = 30.0f, kWrapScale = 2.0f;
  // The English text can break at spaces; the Chinese one has none and must break between
  // characters.
  for (const char* text :
       {"Congratulations on successfully unlocking the next level!", "旋转水果塔到达最底层!注意不要碰到玻璃!"}) {
    SCOPED_TRACE(text);
    const std::vector<engine::ui::TextLine> lines = font->Lines(text, kWrapFontSize, kWrapWidth);
    ASSERT_GE(lines.size(), 2u) << "too wide for one line";
    for (const engine::ui::TextLine& line : lines) EXPECT_NE(line.text.front(), '!') << "punctuation leads a line";
    const Vec2 measured = font->Measure(text, kWrapFontSize, kWrapWidth);
    EXPECT_LE(measured.x, kWrapWidth);
    // Holds only if Measure and Lines break the text at the same places.
    EXPECT_FLOAT_EQ(measured.y, font->LineHeight(kWrapFontSize) * static_cast<float>(lines.size()));

    engine::ui::DrawList list;
    list.scaleFactor = kWrapScale;
    engine::ui::DrawText label;
    label.rect = {{0, 0}, {kWrapWidth, 400}};
    label.wrapWidth = kWrapWidth;
    label.text = text;
    label.fontSize = kWrapFontSize;
    list.items.push_back(label);
    const engine::InterfaceBatches out = engine::BuildInterfaceBatches(list, font.get());
    ASSERT_EQ(out.batches.size(), 1u);
    Vec2 min(1e9f), max(-1e9f);
    for (const auto& v : out.batches[0].vertices) {
      min = glm::min(min, Vec2(v.position));
      max = glm::max(max, Vec2(v.position));
    }
    EXPECT_GE(min.x, -1.0f);
    EXPECT_LE(max.x, kWrapWidth * kWrapScale + 1.0f) << "a glyph past the right edge";
    // Pixel y grows upwards here, so the smallest y is the bottom of the last line.
    const float lowest = min.y;
    // Upper-left: the text hangs from the top at 800 px, as many lines down as measured.
    const float lineHeight = font->LineHeight(kWrapFontSize) * kWrapScale;
    // The lowest vertex must fall within the last measured line. With three lines of 72 pixels,
    // that is between 800 - 216 = 584 and 800 - 144 = 656; an extra or a lost line would leave
    // this band.
    EXPECT_LT(lowest, 800.0f - lineHeight * static_cast<float>(lines.size() - 1));
    EXPECT_GT(lowest, 800.0f - lineHeight * static_cast<float>(lines.size()));
  }
}

TEST_F(RenderText, AScaledChainDrawsTheSameLinesSmaller) {
  // A label inside a panel popping in: half its size, broken as at full size.
  const auto extent = [&](float chainScale) {
    engine::ui::DrawList list;
    engine::ui::DrawText label;
    // Only the rect is given already scaled. The wrap width and font size stay at full size and
    // `scale` carries the factor, so at 0.5 the rect is 150 wide while lines still break at 300.
    label.rect = {{0, 0}, {300.0f * chainScale, 400.0f * chainScale}};
    label.wrapWidth = 300.0f;
    label.scale = chainScale;
    label.text = "Congratulations on successfully unlocking the next level!";
    label.fontSize = 30.0f;
    list.items.push_back(label);
    const engine::InterfaceBatches out = engine::BuildInterfaceBatches(list, font.get());
    Vec2 min(1e9f), max(-1e9f);
    // at() throws when there is no batch, which fails the test before the unchecked index in the
    // return.
    for (const auto& v : out.batches.at(0).vertices) {
      min = glm::min(min, Vec2(v.position));
      max = glm::max(max, Vec2(v.position));
    }
    return std::pair{max - min, out.batches[0].vertices.size()};
  };
  const auto [full, fullVertices] = extent(1.0f);
  const auto [half, halfVertices] = extent(0.5f);
  // An equal vertex count shows the same glyphs were drawn; the halved extents below show the
  // lines broke alike, since other breaks would change the width or height.
  EXPECT_EQ(halfVertices, fullVertices);
  EXPECT_NEAR(half.x, full.x * 0.5f, 2.0f);
  EXPECT_NEAR(half.y, full.y * 0.5f, 2.0f);
}

TEST(RenderTextUtf8, DecodesAndMarksBadBytes) {
  EXPECT_EQ(engine::DecodeUtf8("A关€"), (std::vector<char32_t>{U'A', U'关', U'€'}));
  // These are the first two of the three bytes that encode 关. Each stray byte gets its own
  // replacement mark, not one for the whole sequence.
  EXPECT_EQ(engine::DecodeUtf8("\xE5\x85"), (std::vector<char32_t>{U'\uFFFD', U'\uFFFD'})) << "cut short";
  // 0xFF never occurs in UTF-8; decoding picks up again at the very next byte, so the z survives.
  EXPECT_EQ(engine::DecodeUtf8("a\xFFz"), (std::vector<char32_t>{U'a', U'\uFFFD', U'z'}));
}

}  // namespace
