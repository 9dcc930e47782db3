#pragma once
// Which interface element a screen point lands on. Candidates are enabled
// images and texts with raycastTarget set, on active objects, outside any
// group that stops blocking raycasts; the one drawn last (on top) wins.
// A fully transparent element still catches touches, as in most toolkits:
// hide it or clear blocksRaycasts to let them through.
#include <vector>

#include "engine/runtime/math.h"
#include "engine/runtime/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Canvas;

struct UiHit {
  Graphic* graphic = nullptr;      // the raycast target under the point
  SceneObject* handler = nullptr;  // nearest object at or above it with a pointer handler, or null
  explicit operator bool() const { return graphic != nullptr; }
};

// Every raycast target of `canvas` under a point in canvas units, topmost first.
std::vector<Graphic*> RaycastAll(Canvas& canvas, Vec2 canvasPoint);
// The topmost target under a screen point over all canvases; empty when none.
UiHit Raycast(Vec2 screenPoint);
// For the touch layer: a touch here belongs to the interface, not the game.
bool IsPointerOverUi(Vec2 screenPoint);
// The same for a finger that UiInput knows (false once it is lifted).
bool IsPointerOverUi(int fingerId);

}  // namespace engine::ui
