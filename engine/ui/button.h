#pragma once
// A button: onClick when pressed and released over it, onDown the moment
// it is pressed. A non-interactable button (or one under a
// non-interactable group) still catches touches but raises nothing.
// Events are wired in code; templates only set `interactable`.
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/type_info.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

class Button : public Component, public IPointerHandler {
 public:
  bool interactable = true;
  Event<> onClick;
  Event<> onDown;

  bool IsInteractable() const;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

  static void Describe(TypeBuilder<Button>& t) { t.Field("interactable", &Button::interactable); }
};

}  // namespace engine::ui
