#pragma once
// Visits the active objects of a canvas in drawing order (parent before
// children, siblings first to last, so what is visited later is drawn on
// top), with each object's placement and the alpha groups above it.
#include <functional>
#include <vector>

#include "engine/runtime/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

using CanvasVisitor = std::function<void(SceneObject& object, const Placement& placement, const GroupState& groups)>;
void WalkCanvas(Canvas& canvas, const CanvasVisitor& visit);

// The active, enabled root canvases, lowest sortOrder first (ties: in creation order).
std::vector<Canvas*> RootCanvases();

}  // namespace engine::ui
