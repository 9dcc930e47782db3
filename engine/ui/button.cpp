/*
 * Turns pointer events into the button's events and its pressed look. A press records its finger,
 * and later enter, exit and up events count only when they come from that finger. Each change of
 * look goes through LookPressed, which ignores a repeat, so the handlers need not know the current
 * look.
 */
#include "engine/ui/button.h"

#include "engine/runtime/log.h"
#include "engine/runtime/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

ENGINE_REGISTER_COMPONENT(Button)

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(Owner()); }

void Button::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  m_holdingFinger = event.fingerId;
  LookPressed(true);
  // Raised last, so subscribers already find LooksPressed() true.
  onDown.Raise();
}

void Button::OnPointerUp(const PointerEvent& event) {
  // An empty optional equals no finger id, so a release without an accepted press stops here.
  // Interactability is not asked: a button switched off while held must still spring back.
  if (m_holdingFinger != event.fingerId) return;
  m_holdingFinger.reset();
  LookPressed(false);
}

void Button::OnPointerEnter(const PointerEvent& event) {
  if (m_holdingFinger == event.fingerId && IsInteractable()) LookPressed(true);
}

void Button::OnPointerExit(const PointerEvent& event) {
  if (m_holdingFinger == event.fingerId) LookPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
  // Asked again because the button or a group above it may have been switched off since the press.
  if (!IsInteractable()) return;
  onClick.Raise();
  for (const OperationCall& call : onClickCalls)
    if (!call.Run()) LogWarning("ui", "a click call of '" + Owner().Name() + "' lost its component");
}

// Without this a button disabled while held would come back shifted and tinted, still tied to the
// old finger.
void Button::OnDisable() {
  m_holdingFinger.reset();
  LookPressed(false);
}

void Button::LookPressed(bool pressed) {
  // A second pass with the same value would add the offset twice and save the tinted colour as the
  // rest colour.
  if (pressed == m_looksPressed) return;
  m_looksPressed = pressed;
  const float sign = pressed ? 1.0f : -1.0f;
  // Moved by the offset and back by it, not to a remembered place: whatever
  // else moves the button meanwhile keeps its effect.
  if (auto* rect = GetComponent<RectTransform>()) {
    // The shift is measured on the canvas, not copied from pressedOffset, because scales above the
    // button can change how far it really moves.
    const Vec2 before = rect->CanvasRect().min;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + sign * pressedOffset);
    m_pressShift = pressed ? rect->CanvasRect().min - before : Vec2(0.0f);
  }
  auto* graphic = GetComponent<Graphic>();
  if (!graphic) return;
  if (pressed) {
    m_restColor = graphic->color;
    m_tintedColor = {m_restColor.r * pressedTint.r, m_restColor.g * pressedTint.g, m_restColor.b * pressedTint.b,
                     m_restColor.a * pressedTint.a};
    // With the default tint a red of 0.5 shows as 0.4 and alpha stays as it was.
    graphic->color = m_tintedColor;
  } else if (graphic->color == m_tintedColor) {
    // A colour set while pressed (a state change of the game) is kept.
    graphic->color = m_restColor;
  }
}

}  // namespace engine::ui
