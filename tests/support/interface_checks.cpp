#include "tests/support/interface_checks.h"

#include <cstdio>
#include <variant>

#include "engine/render/interface_batches.h"
#include "engine/text/utf8.h"

namespace testsupport {
namespace {

using engine::Vec2;
using engine::ui::DrawList;
using engine::ui::DrawQuad;
using engine::ui::DrawText;

// Layout in floats: a hair past an edge is rounding, not a fault.
constexpr float kEdgeSlack = 0.01f;

bool Inside(Vec2 min, Vec2 max, Vec2 screen) {
  return min.x >= -kEdgeSlack && min.y >= -kEdgeSlack && max.x <= screen.x + kEdgeSlack &&
         max.y <= screen.y + kEdgeSlack;
}

std::string Box(Vec2 min, Vec2 max) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)-(%.1f, %.1f)", static_cast<double>(min.x), static_cast<double>(min.y),
                static_cast<double>(max.x), static_cast<double>(max.y));
  return text;
}

std::string Quoted(const DrawText& text) { return "text \"" + text.text + "\""; }

// The glyph quads of one text as the renderer places them, in screen pixels.
std::vector<engine::BlendVertex> GlyphCorners(const DrawText& text, float scale, const engine::Font& font) {
  DrawList alone;
  alone.scaleFactor = scale;
  alone.items.emplace_back(text);
  std::vector<engine::BlendVertex> corners;
  for (const engine::BlendBatch& batch : engine::BuildInterfaceBatches(alone, &font).batches)
    corners.insert(corners.end(), batch.vertices.begin(), batch.vertices.end());
  return corners;
}

}  // namespace

std::vector<std::string> DrawnOutsideScreen(const DrawList& list, const engine::Font& font) {
  std::vector<std::string> faults;
  const Vec2 screen = list.canvasSize * list.scaleFactor;
  for (const auto& item : list.items) {
    if (const auto* quad = std::get_if<DrawQuad>(&item)) {
      const Vec2 min = quad->visibleRect.min * list.scaleFactor, max = quad->visibleRect.max * list.scaleFactor;
      if (!Inside(min, max, screen))
        faults.push_back("a quad at " + Box(min, max) + " on a " + Box(Vec2(0.0f), screen) + " screen");
    } else if (const auto* text = std::get_if<DrawText>(&item)) {
      for (const engine::BlendVertex& corner : GlyphCorners(*text, list.scaleFactor, font)) {
        const Vec2 at(corner.position.x, corner.position.y);
        if (Inside(at, at, screen)) continue;
        faults.push_back(Quoted(*text) + " has a glyph at " + Box(at, at) + ", past the " + Box(Vec2(0.0f), screen) +
                         " screen");
        break;
      }
    }
  }
  return faults;
}

std::vector<std::string> MissingGlyphs(const DrawList& list, const engine::Font& font) {
  std::vector<std::string> faults;
  for (const auto& item : list.items) {
    const auto* text = std::get_if<DrawText>(&item);
    if (!text) continue;
    for (char32_t codePoint : engine::DecodeUtf8(text->text)) {
      if (codePoint == U'\n' || font.HasGlyph(codePoint)) continue;
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
      faults.push_back(Quoted(*text) + " needs " + code + ", which the font lacks");
    }
  }
  return faults;
}

}  // namespace testsupport
