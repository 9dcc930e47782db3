#pragma once
// A button: onClick when pressed and released over it, onDown the moment
// it is pressed. A non-interactable button (or one under a
// non-interactable group) still catches touches but raises nothing.
// Code subscribes to the events; templates set `interactable`, the pressed
// look, and `onClickCalls`: operations of components in the same template
// that each click runs after the code's subscribers (operation_call.h).
//
// While a finger holds an interactable button it looks pressed: its face
// moves by `pressedOffset` (canvas units; down by the lip of the artwork)
// and the graphic on its own object is tinted by `pressedTint` (multiplied).
// It springs back when the finger lifts or slides off, and presses in again
// when the finger slides back on while still down. While it looks pressed
// it also catches touches where it rested, so the press's own move never
// slides it out from under the finger (a small or scaled-down button would
// otherwise lose its press at once).
#include <optional>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/math.h"
#include "engine/runtime/operation_call.h"
#include "engine/runtime/type_info.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

class Button : public Component, public IPointerHandler {
 public:
  bool interactable = true;
  Vec2 pressedOffset{0.0f, -8.0f};
  Color pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
  Event<> onClick;
  Event<> onDown;
  std::vector<OperationCall> onClickCalls;

  bool IsInteractable() const;
  // True while the button shows its pressed look.
  bool LooksPressed() const { return m_looksPressed; }
  // How far the pressed look moved it, in canvas units (zero at rest).
  Vec2 PressShift() const { return m_pressShift; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

  static void Describe(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable)
        .Field("pressedOffset", &Button::pressedOffset)
        .Field("pressedTint", &Button::pressedTint)
        .Field("onClickCalls", &Button::onClickCalls);
  }

 protected:
  void OnDisable() override;

 private:
  void LookPressed(bool pressed);

  std::optional<int> m_holdingFinger;  // the finger that pressed it and is still down
  bool m_looksPressed = false;
  Color m_restColor;  // the graphic's colour before the press
  Color m_tintedColor;
  Vec2 m_pressShift{0.0f};
};

}  // namespace engine::ui
