/*
 * Walks a canvas depth first, giving each object a placement built on its parent's. Drawing and
 * hit testing both use this walk, so they agree on order, position and groups.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {
namespace {

// `groups` is passed by value: what an object folds in reaches its descendants but not its
// siblings. An inactive object ends its whole branch.
void Walk(SceneObject& object, const Placement& parent, GroupState groups, const CanvasVisitor& visit) {
  if (!object.ActiveInHierarchy()) return;
  for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->Enabled()) continue;
    groups.alpha *= g->alpha;
    groups.interactable = groups.interactable && g->interactable;
    groups.blocksRaycasts = groups.blocksRaycasts && g->blocksRaycasts;
  }
  const Placement placement = PlaceChild(object, parent);
  visit(object, placement, groups);
  // Copy: a visitor must not change the tree, but a stale list is safer than a moved one.
  const std::vector<SceneObject*> children = object.Children();
  for (SceneObject* child : children) Walk(*child, placement, groups, visit);
}

}  // namespace

void WalkCanvas(Canvas& canvas, const CanvasVisitor& visit) {
  Walk(canvas.Owner(), canvas.RootPlacement(), GroupState{}, visit);
}

std::vector<Canvas*> RootCanvases() {
  std::vector<Canvas*> canvases;
  for (Canvas* c : Canvas::Running())
    if (c->IsRoot()) canvases.push_back(c);
  // The sort must be stable, since Running() supplies the creation order that settles equal
  // sortOrders.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

}  // namespace engine::ui
