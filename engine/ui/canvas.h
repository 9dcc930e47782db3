#pragma once
// The root of an interface tree, drawn over the 3D scene. Its rectangle is
// the whole screen in canvas units: screen pixels divided by the scale
// factor of a CanvasScaler on the same object (1 without one). Canvases
// with a higher sortOrder are drawn over, and hit before, lower ones.
#include <cstdint>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/runtime/type_info.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class Canvas : public Component {
 public:
  int sortOrder = 0;

  float ScaleFactor() const;
  Vec2 Size() const;
  Vec2 ScreenToCanvas(Vec2 screen) const { return screen / ScaleFactor(); }
  Vec2 CanvasToScreen(Vec2 point) const { return point * ScaleFactor(); }
  // False for a canvas nested inside another: that one lays out like any element.
  bool IsRoot() const;
  Placement RootPlacement() const;

  static void Describe(TypeBuilder<Canvas>& t) { t.Field("sortOrder", &Canvas::sortOrder); }

  // The enabled canvases on active objects, in creation order: every touch
  // asks the hit test, and searching the whole scene for canvases each time
  // cost more than the rest of a gameplay frame's scripts together.
  static const std::vector<Canvas*>& Running() { return s_running; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static inline std::vector<Canvas*> s_running;
  static inline uint64_t s_created = 0;
  uint64_t m_creation = 0;
};

// Scales the canvas with the screen so a layout made for the reference
// resolution fits: match 0 keeps the width, 1 the height, in between a
// blend taken on a log scale (so doubling one side and halving the other
// cancels out at 0.5).
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;

  float ScaleFactor(Vec2 screen) const;

  static void Describe(TypeBuilder<CanvasScaler>& t) {
    t.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  }
};

}  // namespace engine::ui
