/*
 * Derives a canvas's size and scale from the current screen on each call, and keeps the list of
 * running canvases in creation order as they are enabled and disabled.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/log.h"
#include "engine/runtime/scene_object.h"
#include "engine/ui/screen.h"

namespace engine::ui {

ENGINE_REGISTER_COMPONENT(Canvas)
ENGINE_REGISTER_COMPONENT(CanvasScaler)
ENGINE_REGISTER_COMPONENT(RectTransform)

float CanvasScaler::ScaleFactor(Vec2 screen) const {
  // Written as a negation so that NaN fails it too; the divisions below need both sides above
  // zero.
  if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f)) {
    LogWarning("ui", "CanvasScaler on '" + Owner().Name() + "' has a non-positive reference resolution; scale 1");
    return 1.0f;
  }
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  // For a 1080x1920 reference on a 2160x1920 screen the logs are 1 and 0: match 0 gives 2, match 1
  // gives 1, and 0.5 gives about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::ScaleFactor() const {
  const auto* scaler = GetComponent<CanvasScaler>();
  return scaler && scaler->Enabled() ? scaler->ScaleFactor(Screen::Size()) : 1.0f;
}

Vec2 Canvas::Size() const { return Screen::Size() / ScaleFactor(); }

void Canvas::OnCreate() { m_creation = ++s_created; }

void Canvas::OnEnable() {
  // Goes in before the first canvas created later, so one enabled again regains its place: with 1
  // and 3 running, 2 lands between them.
  const auto later = std::ranges::find_if(s_running, [this](const Canvas* c) { return c->m_creation > m_creation; });
  s_running.insert(later, this);
}

void Canvas::OnDisable() { std::erase(s_running, this); }

// The search starts at the parent so that the canvas does not find itself.
bool Canvas::IsRoot() const {
  const SceneObject* parent = Owner().Parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Placement Canvas::RootPlacement() const {
  const Vec2 size = Size();
  Placement p;
  p.pivotPoint = size * 0.5f;
  p.local = {-size * 0.5f, size * 0.5f};
  return p;
}

}  // namespace engine::ui
