#pragma once
// A font baked into a glyph atlas at start-up (stb_truetype), for measuring
// and drawing UTF-8 text. The atlas holds the printable ASCII range and every
// CJK character the font file has (the shipped font is a subset made by
// tools/fonts/subset_font.sh from the game's texts). A character the font
// lacks is drawn as the font's empty box, and logged once.
//
// Sizes are in the caller's units: a font size of 40 means an em of 40
// units, and the result of Measure is in the same units.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/image/picture.h"
#include "engine/runtime/math.h"
#include "engine/ui/text_wrap.h"

namespace engine {

struct GlyphQuad {
  Vec2 min{0.0f};  // y up, relative to the text's top-left corner
  Vec2 max{0.0f};
  Vec2 uvMin{0.0f};  // in the atlas, v = 0 at the top row
  Vec2 uvMax{0.0f};
};

struct FontDef {
  std::string path;
  int faceIndex = 0;         // for font collections (.ttc)
  float atlasEmPixels = 48;  // glyphs are baked at this em size and scaled when drawn
};

class Font {
 public:
  // Null, with the reason logged, when the file is missing or is not a font.
  static std::shared_ptr<Font> Load(const FontDef& def);
  // The game's font, assets/Fonts/UI.otf, loaded on first use; null when missing.
  static std::shared_ptr<Font> Default();

  bool HasGlyph(char32_t codePoint) const { return m_glyphs.count(codePoint) != 0; }
  size_t GlyphCount() const { return m_glyphs.size(); }
  // The lines of a text at `fontSize` wrapped to `maxWidth` (in the same
  // units; see engine/ui/text_wrap.h for where lines break).
  std::vector<ui::TextLine> Lines(std::string_view utf8, float fontSize, float maxWidth = ui::kNoWrap) const;
  // Width of the widest line and height of all lines.
  Vec2 Measure(std::string_view utf8, float fontSize, float maxWidth = ui::kNoWrap) const;
  float LineHeight(float fontSize) const { return m_lineHeight * fontSize; }
  // Quads for every visible glyph of `lines` (from Lines, at any size),
  // stacked from the text's top; lines are left-aligned at x = 0 and
  // `lineOffsets[i]` (when given) shifts line i to the right.
  std::vector<GlyphQuad> Layout(const std::vector<ui::TextLine>& lines, float fontSize,
                                const std::vector<float>& lineOffsets = {}) const;

  // White pixels with the glyph coverage as alpha.
  const std::shared_ptr<const Picture>& Atlas() const { return m_atlas; }

 private:
  struct Glyph {
    Vec2 offset{0.0f};  // top-left of the quad from the pen, per unit of font size, y down
    Vec2 size{0.0f};    // per unit of font size
    Vec2 uvMin{0.0f}, uvMax{0.0f};
    float advance = 0.0f;
  };
  const Glyph& Find(char32_t codePoint) const;

  std::unordered_map<char32_t, Glyph> m_glyphs;
  Glyph m_missing;
  float m_ascent = 0.0f;      // per unit of font size
  float m_lineHeight = 1.2f;  // per unit of font size
  std::shared_ptr<const Picture> m_atlas;
  mutable std::set<char32_t> m_reportedMissing;
};

}  // namespace engine
