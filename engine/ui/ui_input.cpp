/*
 * Turns raw finger positions into pointer events on scene objects. A per-finger record, kept in
 * one static map, remembers the last position, the object pressed and the object hovered. Down and
 * move raycast the position and pass the hit to Hover, which sends exit and enter on a change; up
 * settles press, click and exit from the stored record and drops it.
 */
#include "engine/ui/ui_input.h"

#include <map>
#include <vector>

#include "engine/runtime/object.h"
#include "engine/runtime/scene_object.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
namespace {

struct Finger {
  Vec2 position{0.0f};
  // Set on press and left alone by moves, so the release still reaches the object first pressed
  // after the finger slides off it.
  Ref<SceneObject> pressed;
  Ref<SceneObject> hovered;
};

std::map<int, Finger>& Fingers() {
  static std::map<int, Finger> fingers;
  return fingers;
}

using HandlerCall = void (IPointerHandler::*)(const PointerEvent&);

// Handlers are gathered first: one of them may destroy another, or the object.
void Send(const Ref<SceneObject>& target, HandlerCall call, const PointerEvent& event) {
  if (!target) return;
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target->Components())
    if (c->IsActiveAndEnabled() && dynamic_cast<IPointerHandler*>(c.get())) handlers.emplace_back(c.get());
  // Each handler is looked up again just before its call, so one destroyed or disabled by an
  // earlier handler is skipped.
  for (const Ref<Component>& c : handlers)
    if (Component* live = c.Get(); live && live->IsActiveAndEnabled())
      (dynamic_cast<IPointerHandler*>(live)->*call)(event);
}

void Hover(Finger& finger, Ref<SceneObject> now, const PointerEvent& event) {
  if (finger.hovered == now) return;
  Send(finger.hovered, &IPointerHandler::OnPointerExit, event);
  // Stored between exit and enter. Sliding from A to B gives exit A, enter B; sliding off into
  // nothing gives only the exit, since Send ignores an empty target.
  finger.hovered = now;
  Send(now, &IPointerHandler::OnPointerEnter, event);
}

}  // namespace

void UiInput::PointerDown(int fingerId, Vec2 screenPosition) {
  Finger& finger = Fingers()[fingerId];
  finger.position = screenPosition;
  const PointerEvent event{fingerId, screenPosition};
  const Ref<SceneObject> target = Raycast(screenPosition).handler;
  Hover(finger, target, event);
  finger.pressed = target;
  Send(target, &IPointerHandler::OnPointerDown, event);
}

void UiInput::PointerMove(int fingerId, Vec2 screenPosition) {
  Finger& finger = Fingers()[fingerId];
  finger.position = screenPosition;
  Hover(finger, Raycast(screenPosition).handler, {fingerId, screenPosition});
}

void UiInput::PointerUp(int fingerId, Vec2 screenPosition) {
  const auto it = Fingers().find(fingerId);
  if (it == Fingers().end()) return;  // a release we never saw pressed (it began over nothing we track)
  // Copied and erased before any event goes out, so handlers already find this finger gone and the
  // record outlives the erase.
  Finger finger = it->second;
  Fingers().erase(it);
  const PointerEvent event{fingerId, screenPosition};
  const Ref<SceneObject> under = Raycast(screenPosition).handler;
  Send(finger.pressed, &IPointerHandler::OnPointerUp, event);
  // Tested after the up event, whose handlers may have destroyed the object.
  if (finger.pressed && finger.pressed == under) Send(finger.pressed, &IPointerHandler::OnPointerClick, event);
  Send(finger.hovered, &IPointerHandler::OnPointerExit, event);
}

std::optional<Vec2> UiInput::FingerPosition(int fingerId) {
  const auto it = Fingers().find(fingerId);
  if (it == Fingers().end()) return std::nullopt;
  return it->second.position;
}

void UiInput::Reset() { Fingers().clear(); }

}  // namespace engine::ui
