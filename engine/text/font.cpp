/*
 * Bakes the glyphs a font file offers in a fixed set of Unicode blocks into one square coverage
 * atlas, then measures and places text from the stored metrics. Load reads the file, collects its
 * code points, packs them and turns the metrics into fractions of the em, so later calls only
 * multiply by the font size. Lines and Layout both take advances from Find, which keeps wrapped
 * widths and drawn quads in agreement. After loading, only the record of reported missing
 * characters changes.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/runtime/log.h"
#include "engine/runtime/utf8.h"

namespace engine {

namespace {

// Not a character: no font maps it, so packing it gives the font's box glyph.
constexpr char32_t kBoxCodePoint = 0xFFFF;

// Blocks the game's texts are written in; the subset has some of each.
constexpr char32_t kRanges[][2] = {
    {0x20, 0x7E},      // ASCII
    {0xA0, 0xFF},      // Latin-1 signs
    {0x2000, 0x206F},  // general punctuation: dashes, quotes, ellipsis
    {0x3000, 0x303F},  // CJK punctuation
    {0x4E00, 0x9FFF},  // CJK ideographs
    {0xFF00, 0xFFEF},  // full-width forms: ！，？：
};

// Glyph index 0 means the font does not map the character, so such code points are left out. The
// ranges do not overlap, so no code point is listed twice.
std::vector<char32_t> CodePointsOf(const stbtt_fontinfo& info) {
  std::vector<char32_t> found;
  for (const auto& range : kRanges)
    for (char32_t c = range[0]; c <= range[1]; ++c)
      if (stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0) found.push_back(c);
  return found;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

}  // namespace

std::shared_ptr<Font> Font::Load(const FontDef& def) {
  std::vector<unsigned char> data;
  if (!ReadFile(def.path, data)) {
    LogError("text", "font file '" + def.path + "' cannot be read; texts will not be drawn");
    return nullptr;
  }
  const int offset = stbtt_GetFontOffsetForIndex(data.data(), def.faceIndex);
  stbtt_fontinfo info;
  if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) {
    LogError("text", "'" + def.path + "' is not a font stb_truetype can read; texts will not be drawn");
    return nullptr;
  }
  std::vector<int> codePoints;
  for (char32_t c : CodePointsOf(info)) codePoints.push_back(static_cast<int>(c));
  // Added unfiltered, since CodePointsOf would drop it; its packed glyph becomes m_missing below.
  codePoints.push_back(static_cast<int>(kBoxCodePoint));

  std::vector<stbtt_packedchar> packed(codePoints.size());
  stbtt_pack_range range{};
  // An em of atlasEmPixels: the pixel-height scale would make CJK fonts look small.
  range.font_size = STBTT_POINT_SIZE(def.atlasEmPixels);
  range.array_of_unicode_codepoints = codePoints.data();
  range.num_chars = static_cast<int>(codePoints.size());
  range.chardata_for_range = packed.data();

  std::vector<unsigned char> coverage;
  int side = 256;
  // Doubles the side from 256 up to 4096 until all glyphs fit. Each try packs from scratch into a
  // zeroed bitmap and overwrites the records of the failed try before it.
  for (;; side *= 2) {
    if (side > 4096) {
      LogError("text", "glyphs of '" + def.path + "' do not fit a 4096 x 4096 atlas");
      return nullptr;
    }
    coverage.assign(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
    stbtt_pack_context pack;
    // Stride 0 means rows without gaps. The one pixel of padding keeps filtered sampling from
    // picking up a neighbouring glyph.
    if (!stbtt_PackBegin(&pack, coverage.data(), side, side, 0, 1, nullptr)) return nullptr;
    const bool fits = stbtt_PackFontRanges(&pack, data.data(), def.faceIndex, &range, 1) != 0;
    stbtt_PackEnd(&pack);
    if (fits) break;
  }

  auto font = std::shared_ptr<Font>(new Font());
  const float em = def.atlasEmPixels;
  const float uvScale = 1.0f / static_cast<float>(side);
  for (size_t i = 0; i < packed.size(); ++i) {
    const stbtt_packedchar& p = packed[i];
    Glyph g;
    // Dividing by the em makes metrics independent of the baked size: an advance of 24 pixels at
    // an em of 48 is stored as 0.5 and becomes 20 units at font size 40.
    g.offset = Vec2(p.xoff, p.yoff) / em;
    g.size = Vec2(p.xoff2 - p.xoff, p.yoff2 - p.yoff) / em;
    g.uvMin = Vec2(p.x0, p.y0) * uvScale;
    g.uvMax = Vec2(p.x1, p.y1) * uvScale;
    g.advance = p.xadvance / em;
    // The box stays out of m_glyphs, so HasGlyph and GlyphCount cover real characters only.
    if (static_cast<char32_t>(codePoints[i]) == kBoxCodePoint) font->m_missing = g;
    else font->m_glyphs.emplace(static_cast<char32_t>(codePoints[i]), g);
  }
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  // The scale from font units to an em of 1. With 1000 units per em, an ascent of 880 gives 0.88;
  // descent is normally negative, so subtracting it adds to the line height.
  const float unit = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
  font->m_ascent = static_cast<float>(ascent) * unit;
  font->m_lineHeight = static_cast<float>(ascent - descent + lineGap) * unit;

  auto atlas = std::make_shared<Picture>();
  atlas->width = atlas->height = side;
  // Filled with 255 so that colour stays white; the loop then overwrites just the fourth byte of
  // each pixel, the alpha.
  atlas->rgba.resize(coverage.size() * 4, 255);
  for (size_t i = 0; i < coverage.size(); ++i) atlas->rgba[i * 4 + 3] = coverage[i];
  font->m_atlas = std::move(atlas);
  LogInfo("text", "font '" + def.path + "': " + std::to_string(font->m_glyphs.size()) + " glyphs in a " +
                      std::to_string(side) + " x " + std::to_string(side) + " atlas");
  return font;
}

std::shared_ptr<Font> Font::Default() {
  // Loaded once per process. A null from a failed load is kept too, so the file is not tried
  // again.
  static const std::shared_ptr<Font> font = Load({std::string(SPINDROP_ASSETS_DIR) + "/Fonts/UI.otf"});
  return font;
}

const Font::Glyph& Font::Find(char32_t codePoint) const {
  auto it = m_glyphs.find(codePoint);
  if (it != m_glyphs.end()) return it->second;
  // insert reports true only for a new element, which limits the warning to one per character.
  if (m_reportedMissing.insert(codePoint).second) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(codePoint));
    LogWarning("text",
               std::string("the font has no glyph for ") + hex + "; drawing a box (add it to tools/fonts/chars.txt)");
  }
  return m_missing;
}

std::vector<ui::TextLine> Font::Lines(std::string_view utf8, float fontSize, float maxWidth) const {
  // Widths come from Find, so a missing character takes the box's advance and is already logged
  // when measured.
  return ui::WrapText(utf8, maxWidth, [this, fontSize](char32_t c) { return Find(c).advance * fontSize; });
}

Vec2 Font::Measure(std::string_view utf8, float fontSize, float maxWidth) const {
  if (utf8.empty()) return Vec2(0.0f);
  const std::vector<ui::TextLine> lines = Lines(utf8, fontSize, maxWidth);
  float widest = 0.0f;
  for (const ui::TextLine& line : lines) widest = std::max(widest, line.width);
  return {widest, LineHeight(fontSize) * static_cast<float>(lines.size())};
}

std::vector<GlyphQuad> Font::Layout(const std::vector<ui::TextLine>& lines, float fontSize,
                                    const std::vector<float>& lineOffsets) const {
  std::vector<GlyphQuad> quads;
  for (size_t line = 0; line < lines.size(); ++line) {
    float penX = line < lineOffsets.size() ? lineOffsets[line] : 0.0f;
    const float baseline = (static_cast<float>(line) * m_lineHeight + m_ascent) * fontSize;
    for (char32_t c : DecodeUtf8(lines[line].text)) {
      const Glyph& g = Find(c);
      // A glyph without area, such as a space, gets no quad but still moves the pen.
      if (g.size.x > 0.0f && g.size.y > 0.0f) {
        const float top = baseline + g.offset.y * fontSize;  // y down from the text's top
        GlyphQuad q;
        // Negating turns y upwards, so the bottom edge becomes the minimum: a top of 10 and a
        // height of 20 give y from -30 to -10.
        q.min = {penX + g.offset.x * fontSize, -(top + g.size.y * fontSize)};
        q.max = {penX + (g.offset.x + g.size.x) * fontSize, -top};
        q.uvMin = g.uvMin;
        q.uvMax = g.uvMax;
        quads.push_back(q);
      }
      penX += g.advance * fontSize;
    }
  }
  return quads;
}

}  // namespace engine
