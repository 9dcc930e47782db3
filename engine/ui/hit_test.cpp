/*
 * Finds what lies under a point by collecting the covered raycast targets of a canvas in drawing
 * order and taking the last. Raycast tries the canvases from the top down and stops at the first
 * with a hit, then climbs from that graphic to the object that handles its pointer events.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_input.h"

namespace engine::ui {
namespace {

bool HasPointerHandler(const SceneObject& object) {
  for (const auto& c : object.Components())
    if (c->IsActiveAndEnabled() && dynamic_cast<const IPointerHandler*>(c.get())) return true;
  return false;
}

// The climb lets a label or icon inside a button pass its touch to the button. Without a handler
// the graphic still counts as hit.
SceneObject* HandlerObjectFor(Graphic& graphic) {
  for (SceneObject* o = &graphic.Owner(); o; o = o->Parent())
    if (HasPointerHandler(*o)) return o;
  return nullptr;
}

// A pressed button also covers the place it was pressed at (see Button).
// A turned element is hit inside its turned rectangle.
bool Covers(SceneObject& object, const Placement& placement, Vec2 point) {
  if (placement.Contains(point)) return true;
  const auto* button = object.GetComponent<Button>();
  if (!button || !button->LooksPressed()) return false;
  const Vec2 shift = button->PressShift();
  const Rect r = placement.CanvasRect();
  // The resting rectangle turned about its own pivot, so the pivot moves back as well. With a
  // shift of (0, -8), a face now at y 100..150 also covers 108..158, and a finger at 155 keeps its
  // hold.
  const Turn unpressed = Turn::About(placement.pivotPoint - shift, placement.rotation);
  return Rect{r.min - shift, r.max - shift}.Contains(unpressed.Undo(point));
}

}  // namespace

std::vector<Graphic*> RaycastAll(Canvas& canvas, Vec2 canvasPoint) {
  std::vector<Graphic*> hits;
  WalkCanvas(canvas, [&](SceneObject& object, const Placement& placement, const GroupState& groups) {
    if (!groups.blocksRaycasts) return;
    for (Graphic* g : object.GetComponents<Graphic>())
      if (g->Enabled() && g->raycastTarget && Covers(object, placement, canvasPoint)) hits.push_back(g);
  });
  // Raycast relies on this order when it takes hits.front().
  std::reverse(hits.begin(), hits.end());
  return hits;
}

UiHit Raycast(Vec2 screenPoint) {
  const std::vector<Canvas*> canvases = RootCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    // Converted for each canvas, as their scale factors can differ.
    const std::vector<Graphic*> hits = RaycastAll(**it, (*it)->ScreenToCanvas(screenPoint));
    if (!hits.empty()) return {hits.front(), HandlerObjectFor(*hits.front())};
  }
  return {};
}

bool IsPointerOverUi(Vec2 screenPoint) { return static_cast<bool>(Raycast(screenPoint)); }

bool IsPointerOverUi(int fingerId) {
  const auto position = UiInput::FingerPosition(fingerId);
  // A finger without a position counts as not over the interface.
  return position && IsPointerOverUi(*position);
}

}  // namespace engine::ui
