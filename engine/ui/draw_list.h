#pragma once
// What a canvas would draw, in drawing order, for the renderer and for
// tests: quads for images and text runs for labels, in canvas units with
// the alpha of their groups folded in. Fully transparent items are left out.
// A rotated element keeps its rectangles unturned, in its own frame, and
// carries the turn that places them on the canvas (turn.h).
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/runtime/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_wrap.h"
#include "engine/ui/turn.h"

namespace engine::ui {

class Canvas;

// An image; the renderer cuts a sliced or tiled one into its pieces
// (image_pieces.h) once the picture's borders are known.
struct DrawQuad {
  Rect rect;         // the element's rectangle (fitted to the picture with preserveAspect)
  Rect visibleRect;  // the part a horizontal or vertical fill leaves; the whole rect otherwise
  Color color;       // colour with alpha = colour alpha * group alpha
  PictureId picture = 0;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;
  Turn turn{};  // about the element's pivot; none for an unrotated element

  // The corners of rect as drawn: lower left, lower right, upper right, upper left, turned.
  std::array<Vec2, 4> Corners() const;
};

struct DrawText {
  Rect rect;
  std::string text;
  float fontSize = 14.0f;
  TextAlign alignment = TextAlign::UpperLeft;
  Color color;
  // Lines wrap to this width in canvas units at fontSize: a label's own width
  // before the scales of its chain (the font size is not scaled either, so
  // a panel that scales in keeps its lines while it grows).
  float wrapWidth = kNoWrap;
  // The scale of its chain (a panel popping in): the lines are drawn that
  // much smaller or larger, broken as at full size.
  float scale = 1.0f;
  Turn turn{};  // the lines turn with their rectangle
};

struct DrawList {
  float scaleFactor = 1.0f;  // canvas units to screen pixels
  Vec2 canvasSize{0.0f};
  std::vector<std::variant<DrawQuad, DrawText>> items;
};

DrawList CollectDrawList(Canvas& canvas);

}  // namespace engine::ui
