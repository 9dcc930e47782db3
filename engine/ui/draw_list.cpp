/*
 * Flattens a canvas into quads and text runs by walking its tree once. Each visited object adds an
 * item for each enabled image or text, in component order, with the group alpha already multiplied
 * in. Nothing is kept between calls, so the list shows the widgets as they were when it was
 * collected.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"

namespace engine::ui {
namespace {

// The largest rectangle of the picture's aspect centred in `rect`.
Rect FitAspect(const Rect& rect, PictureId picture) {
  const PictureInfo* info = Pictures::Find(picture);
  const Vec2 size = rect.Size();
  // An unknown picture or an empty rectangle keeps the rectangle as it is, which also keeps zero
  // out of the divisions below.
  if (!info || info->width <= 0 || info->height <= 0 || size.x <= 0.0f || size.y <= 0.0f) return rect;
  const float aspect = static_cast<float>(info->width) / static_cast<float>(info->height);
  // For a square picture, a 200x100 rectangle has ratio 2 > 1, so the height limits it and the
  // result is 100x100.
  const Vec2 fitted = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
  const Vec2 c = rect.Center();
  return {c - fitted * 0.5f, c + fitted * 0.5f};
}

// Expects an amount within 0..1. A horizontal fill of 0.25 on a rectangle from x 10 to 210 ends at
// 60. Radial keeps the whole rectangle, since its part is no rectangle; fillAmount carries it.
Rect FilledPart(const Rect& rect, FillMethod method, float amount) {
  Rect part = rect;
  if (method == FillMethod::Horizontal) part.max.x = rect.min.x + rect.Size().x * amount;
  if (method == FillMethod::Vertical) part.max.y = rect.min.y + rect.Size().y * amount;
  return part;
}

DrawQuad QuadOf(const Image& image, const Placement& placement, float groupAlpha) {
  const Rect rect = placement.CanvasRect();
  DrawQuad q;
  q.turn = placement.Turning();
  q.imageType = image.imageType;
  const bool fitted = image.preserveAspect && image.imageType == ImageType::Simple;
  q.rect = fitted ? FitAspect(rect, image.Picture()) : rect;
  q.color = image.color;
  q.color.a *= groupAlpha;
  q.picture = image.Picture();
  q.fillMethod = image.fillMethod;
  // Clamped again because fillAmount is a public field that can be written without SetFillAmount.
  // Without a fill method the field is ignored.
  q.fillAmount = image.fillMethod == FillMethod::None ? 1.0f : std::clamp(image.fillAmount, 0.0f, 1.0f);
  // Cut from q.rect, so this must follow the fitting: a half fill shows half of the fitted
  // picture, not half of the element.
  q.visibleRect = FilledPart(q.rect, q.fillMethod, q.fillAmount);
  return q;
}

}  // namespace

std::array<Vec2, 4> DrawQuad::Corners() const {
  return {turn.Apply(rect.min), turn.Apply({rect.max.x, rect.min.y}), turn.Apply(rect.max),
          turn.Apply({rect.min.x, rect.max.y})};
}

DrawList CollectDrawList(Canvas& canvas) {
  DrawList list;
  list.scaleFactor = canvas.ScaleFactor();
  list.canvasSize = canvas.Size();
  WalkCanvas(canvas, [&](SceneObject& object, const Placement& placement, const GroupState& groups) {
    // Skips only this object's items; the walk goes on, but a product that has reached zero stays
    // zero for the descendants.
    if (groups.alpha <= 0.0f) return;
    for (const auto& c : object.Components()) {
      if (!c->Enabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(c.get())) {
        DrawQuad q = QuadOf(*image, placement, groups.alpha);
        if (q.color.a > 0.0f) list.items.emplace_back(std::move(q));
      } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
        Color color = text->color;
        color.a *= groups.alpha;
        if (color.a > 0.0f && !text->text.empty())
          list.items.emplace_back(DrawText{placement.CanvasRect(), text->text, text->fontSize, text->alignment, color,
                                           placement.local.Size().x, std::abs(placement.scale.y), placement.Turning()});
      }
    }
  });
  return list;
}

}  // namespace engine::ui
