/*
 * Answers a tap on a locked button with a shake and an event. The shake is a tween from 0 to 1
 * that offsets the cell from m_rest, and Settle ends it both before a new shake and when the
 * component is disabled, so the cell does not stay displaced.
 */
#include "game/panels/locked_cell.h"

#include <cmath>
#include <numbers>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

ENGINE_REGISTER_COMPONENT(LockedCell)

namespace {

constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeSwings = 3.0f;      // side-to-side swings over the shake
constexpr float kShakeAmplitude = 14.0f;  // canvas units at the start, dying away to 0

}  // namespace

void LockedCell::OnPointerClick(const engine::ui::PointerEvent&) {
  const auto* button = GetComponent<engine::ui::Button>();
  if (!button || button->IsInteractable()) return;
  Shake();
  onLockedTap.Raise();
}

void LockedCell::OnDisable() { Settle(); }

void LockedCell::Shake() {
  auto* rect = GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  // Without settling first, a second tap in mid-shake would record the displaced position as the
  // resting one, and the cell would creep away.
  Settle();
  m_rest = rect->AnchoredPosition();
  const engine::Ref<engine::ui::RectTransform> cell(rect);
  const engine::Vec2 rest = m_rest;
  m_shake = engine::Tweens::Value(
                0.0f, 1.0f, kShakeSeconds,
                [cell, rest](float t) {
                  if (!cell) return;
                  // The sine makes three full swings: at t = 1/12 it is 1 and the offset is 14 *
                  // 11/12, about 12.8 units; at t = 1 the offset is 0.
                  const float swing = std::sin(2.0f * std::numbers::pi_v<float> * kShakeSwings * t);
                  cell->SetAnchoredPosition(rest + engine::Vec2(kShakeAmplitude * swing * (1.0f - t), 0.0f));
                },
                &Owner())
                .SetEase(engine::Ease::Linear)
                .SetRealTime(true)
                .Id();
}

void LockedCell::Settle() {
  // With no shake to stop, m_rest may be out of date or still zero, so the position is left alone.
  if (!engine::Tweens::Kill(m_shake)) return;
  m_shake = 0;
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(m_rest);
}
