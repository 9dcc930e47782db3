#include "engine/ui/button.h"

#include "engine/runtime/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

ENGINE_REGISTER_COMPONENT(Button)

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(Owner()); }

void Button::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) onDown.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace engine::ui
