#pragma once
// A button: onClick when pressed and released over it, onDown the moment
// it is pressed. A non-interactable button (or one under a
// non-interactable group) still catches touches but raises nothing.
// Events are wired in code; templates only set `interactable`.
#include "runtime/component.h"
#include "runtime/event.h"
#include "runtime/type_info.h"
#include "ui/pointer.h"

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
