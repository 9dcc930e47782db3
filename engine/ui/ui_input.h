#pragma once
// Where touches enter the interface. The touch layer forwards every finger
// here in screen pixels (origin lower left); tests call it directly.
//
// A press goes to the object under the finger; the release goes to that
// same object, and counts as a click only when the finger is still over
// it. Enter and exit follow the finger; lifting it exits.
#include <optional>

#include "engine/runtime/math.h"

namespace engine::ui {

class UiInput {
 public:
  static void PointerDown(int fingerId, Vec2 screenPosition);
  static void PointerMove(int fingerId, Vec2 screenPosition);
  static void PointerUp(int fingerId, Vec2 screenPosition);
  // Last position of a finger that is down (or hovering), or none.
  static std::optional<Vec2> FingerPosition(int fingerId);
  // Forgets every finger without sending events.
  static void Reset();
};

}  // namespace engine::ui
