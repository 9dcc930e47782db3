#pragma once
// Pointer events delivered to interface components. A component that wants
// them also derives from IPointerHandler; every enabled handler on the
// object that was hit receives the event (a button and its pulse effect on
// one object both hear the press). The hit object is the nearest object, at
// or above the topmost raycast target under the pointer, that has a handler.
#include "engine/runtime/math.h"

namespace engine::ui {

struct PointerEvent {
  int fingerId = 0;
  Vec2 screenPosition{0.0f};
};

class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Press and release over the same object.
  virtual void OnPointerClick(const PointerEvent&) {}
};

}  // namespace engine::ui
