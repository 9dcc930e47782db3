/*
 * Climbs from an object to the root on each call and combines the enabled groups it meets, those
 * on the object itself included.
 */
#include "engine/ui/canvas_group.h"

#include "engine/runtime/scene_object.h"

namespace engine::ui {

ENGINE_REGISTER_COMPONENT(CanvasGroup)

float GroupAlpha(const SceneObject& object) {
  // Stays 1 when there are no groups; two nested groups of 0.5 give 0.25.
  float alpha = 1.0f;
  for (const SceneObject* o = &object; o; o = o->Parent())
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->Enabled()) alpha *= g->alpha;
  return alpha;
}

bool GroupsAllowInteraction(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->Enabled() && !g->interactable) return false;
  return true;
}

}  // namespace engine::ui
