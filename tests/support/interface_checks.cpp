/*
 * Examines a drawn interface and returns one readable line per fault, so an empty list means
 * nothing was reported. Two checks need just the draw list and a font: one measures quads and
 * glyphs against the screen, the other looks up characters. The third redraws sliced images one at
 * a time through the renderer and compares their corners with the sprite's pixels, replacing what
 * the renderer last drew. Draw lists count y upwards and pictures count rows downwards, so that
 * check flips between them.
 */
#include "tests/support/interface_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "engine/image/sprite.h"
#include "engine/render/interface_batches.h"
#include "engine/runtime/utf8.h"
#include "engine/ui/picture.h"

namespace testsupport {
namespace {

using engine::Vec2;
using engine::ui::DrawList;
using engine::ui::DrawQuad;
using engine::ui::DrawText;

// Layout in floats: a hair past an edge is rounding, not a fault.
constexpr float kEdgeSlack = 0.01f;

// Takes a box, or a single point when both arguments are equal. A NaN coordinate fails the
// comparisons and so counts as outside.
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
  // The text goes alone through the renderer's own batch builder, so the positions checked are
  // those that would be drawn. The list carries the scale because the corners are wanted in screen
  // pixels.
  DrawList alone;
  alone.scaleFactor = scale;
  alone.items.emplace_back(text);
  std::vector<engine::BlendVertex> corners;
  for (const engine::BlendBatch& batch : engine::BuildInterfaceBatches(alone, &font).batches)
    corners.insert(corners.end(), batch.vertices.begin(), batch.vertices.end());
  return corners;
}

// One corner of a sliced picture: where its pixels sit in the sprite and in
// the drawn frame (both counted from the top row, left column).
struct Corner {
  const char* name;
  int spriteX, spriteY;
  int frameX, frameY;
  // One size serves both places, since at scale 1 a sliced corner is drawn at its size in the
  // sprite.
  int width, height;
};

// The sprite's pixel as drawn untinted over opaque black: its colour times its alpha.
int OverBlack(const engine::Picture& picture, int x, int y, int channel) {
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
  // Adding 127 rounds to the nearest level instead of down: colour 100 at alpha 129 is 12900 / 255
  // = 50.6 and gives 51.
  return (picture.rgba[at + static_cast<size_t>(channel)] * picture.rgba[at + 3] + 127) / 255;
}

int Channel(const engine::Picture& picture, int x, int y, int channel) {
  // Read without weighting by alpha, as the frame is already blended. There is no bounds check, so
  // callers must stay within the picture.
  return picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4 +
                      static_cast<size_t>(channel)];
}

// Pixels of the corner that differ from the sprite's by more than the
// 8-bit blend's rounding; the worst difference in `worst`.
int WrongPixels(const engine::Picture& sprite, const engine::Picture& frame, const Corner& corner, int& worst) {
  int wrong = 0;
  for (int y = 0; y < corner.height; ++y)
    for (int x = 0; x < corner.width; ++x) {
      // Holds the largest difference among red, green and blue, so a pixel counts once however
      // many channels are off. Alpha is not compared.
      int differs = 0;
      for (int channel = 0; channel < 3; ++channel)
        differs = std::max(differs, std::abs(Channel(frame, corner.frameX + x, corner.frameY + y, channel) -
                                             OverBlack(sprite, corner.spriteX + x, corner.spriteY + y, channel)));
      // Raised but not reset here, so the caller has to start it at 0.
      worst = std::max(worst, differs);
      // One level off passes as rounding; two levels count as wrong.
      wrong += differs > 1 ? 1 : 0;
    }
  return wrong;
}

Vec2 Rounded(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }

}  // namespace

std::vector<std::string> DrawnOutsideScreen(const DrawList& list, const engine::Font& font) {
  std::vector<std::string> faults;
  // Canvas units become pixels here: a 540 by 960 canvas at scale 2 is a 1080 by 1920 screen.
  const Vec2 screen = list.canvasSize * list.scaleFactor;
  for (const auto& item : list.items) {
    if (const auto* quad = std::get_if<DrawQuad>(&item)) {
      // A turned quad: the box around its turned corners.
      const engine::ui::Rect& v = quad->visibleRect;
      // Starts as an inside-out box, so the first corner replaces both ends. The visible rectangle
      // is measured, not the full one.
      Vec2 min(INFINITY), max(-INFINITY);
      for (const Vec2 corner : {v.min, Vec2(v.max.x, v.min.y), v.max, Vec2(v.min.x, v.max.y)}) {
        // The turn is applied in canvas units, before scaling. A square of side 100 turned by 45
        // degrees about its centre reaches about 70.7 from it instead of 50, so the upright box
        // would not do.
        const Vec2 at = quad->turn.Apply(corner) * list.scaleFactor;
        min = glm::min(min, at);
        max = glm::max(max, at);
      }
      if (!Inside(min, max, screen))
        faults.push_back("a quad at " + Box(min, max) + " on a " + Box(Vec2(0.0f), screen) + " screen");
    } else if (const auto* text = std::get_if<DrawText>(&item)) {
      for (const engine::BlendVertex& corner : GlyphCorners(*text, list.scaleFactor, font)) {
        const Vec2 at(corner.position.x, corner.position.y);
        if (Inside(at, at, screen)) continue;
        faults.push_back(Quoted(*text) + " has a glyph at " + Box(at, at) + ", past the " + Box(Vec2(0.0f), screen) +
                         " screen");
        // One glyph corner outside is enough, so a text is reported once at most.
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
    // Characters are decoded first, since one may take several bytes. A missing character that
    // occurs twice is reported twice.
    for (char32_t codePoint : engine::DecodeUtf8(text->text)) {
      // A line break draws nothing and needs no glyph.
      if (codePoint == U'\n' || font.HasGlyph(codePoint)) continue;
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
      faults.push_back(Quoted(*text) + " needs " + code + ", which the font lacks");
    }
  }
  return faults;
}

std::vector<std::string> StretchedCorners(const DrawList& list, engine::Renderer& renderer) {
  std::vector<std::string> faults;
  // At other scales the corners are not drawn pixel for pixel, so nothing is compared; the empty
  // result then means unchecked.
  if (list.scaleFactor != 1.0f) return faults;
  const Vec2 screen = list.canvasSize;
  if (renderer.Width() != static_cast<int>(screen.x) || renderer.Height() != static_cast<int>(screen.y))
    return {"the renderer is not the size of the screen"};
  for (const auto& item : list.items) {
    const auto* quad = std::get_if<DrawQuad>(&item);
    // Simple images have no fixed corners, and a partly filled one may have a corner cut away.
    if (!quad || quad->imageType == engine::ui::ImageType::Simple || quad->fillMethod != engine::ui::FillMethod::None)
      continue;
    const engine::ui::PictureInfo* info = engine::ui::Pictures::Find(quad->picture);
    // The null test on info must come before its path is read. A picture without a path, sprite or
    // borders has nothing to compare and is skipped.
    const engine::SpriteRef sprite = info && !info->path.empty() ? engine::LoadSprite(info->path) : nullptr;
    if (!sprite || !sprite->borders.Any()) continue;
    const engine::Picture& picture = *sprite->texture;
    const engine::SliceBorders& b = sprite->borders;
    const Vec2 size = Rounded(quad->rect.Size());
    // Smaller than its borders, a sliced image shrinks them by design.
    if (size.x < static_cast<float>(b.left + b.right) || size.y < static_cast<float>(b.top + b.bottom)) continue;

    DrawQuad alone = *quad;
    // Edges on whole pixels let the corners line up with the sprite's pixels. The far edge is
    // derived from the rounded size: 10.4 to 20.6 has size 10 and becomes 10 to 20, where rounding
    // both ends would stretch it to 21.
    alone.rect.min = Rounded(quad->rect.min);
    alone.rect.max = alone.rect.min + size;
    // Undoes clipping and, with the white colour below, any tint, so the whole image is drawn in
    // the sprite's own colours.
    alone.visibleRect = alone.rect;
    alone.color = {1.0f, 1.0f, 1.0f, 1.0f};
    // A turned image is cut into the same pieces as upright: checked upright,
    // where its corners can be compared pixel for pixel.
    alone.turn = {};
    // Covers the whole screen and comes first in the list, giving the black ground that OverBlack
    // assumes.
    DrawQuad black;
    black.rect = black.visibleRect = {Vec2(0.0f), screen};
    black.color = {0.0f, 0.0f, 0.0f, 1.0f};
    DrawList frame;
    frame.canvasSize = screen;
    frame.items = {black, alone};
    renderer.RenderInterface(frame);
    const engine::Picture drawn = renderer.ReadPixels();

    const int left = static_cast<int>(alone.rect.min.x), right = static_cast<int>(alone.rect.max.x);
    // Flips y into rows from the top: on a screen 1920 high, y from 1800 to 1900 becomes rows 20
    // to 120.
    const int top = static_cast<int>(screen.y - alone.rect.max.y),
              bottom = static_cast<int>(screen.y - alone.rect.min.y);
    // Also keeps the pixel reads below within the frame.
    if (left < 0 || top < 0 || right > drawn.width || bottom > drawn.height) continue;  // the edge check's fault
    // Far corners start one border in from the far edge: with a right border of 20, a 64 wide
    // sprite is read from column 44 and an image ending at 300 from column 280. A zero border
    // gives an empty corner, which passes.
    const Corner corners[] = {
        {"upper left", 0, 0, left, top, b.left, b.top},
        {"upper right", picture.width - b.right, 0, right - b.right, top, b.right, b.top},
        {"lower left", 0, picture.height - b.bottom, left, bottom - b.bottom, b.left, b.bottom},
        {"lower right", picture.width - b.right, picture.height - b.bottom, right - b.right, bottom - b.bottom, b.right,
         b.bottom},
    };
    for (const Corner& corner : corners) {
      int worst = 0;
      const int wrong = WrongPixels(picture, drawn, corner, worst);
      if (wrong > 0)
        faults.push_back(info->path + " at " + Box(quad->rect.min, quad->rect.max) + ": " + std::to_string(wrong) +
                         " pixels of its " + corner.name + " corner are not the sprite's (worst by " +
                         std::to_string(worst) + " levels)");
    }
  }
  return faults;
}

}  // namespace testsupport
