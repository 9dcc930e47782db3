#pragma once
// Settings for a whole subtree: its alpha multiplies down the tree (and
// into nested groups); a non-interactable group makes its buttons ignore
// presses; a group that does not block raycasts lets touches through to
// whatever lies below.
#include "engine/runtime/component.h"
#include "engine/runtime/type_info.h"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  static void Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  }
};

// The product of the enabled groups' alphas from `object` up to the root.
float GroupAlpha(const SceneObject& object);
// False when an enabled group on the way up is not interactable.
bool GroupsAllowInteraction(const SceneObject& object);

}  // namespace engine::ui
