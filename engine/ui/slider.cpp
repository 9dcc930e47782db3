/*
 * Clamps the value, moves the fill's right anchor to it and then tells listeners.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace engine::ui {

ENGINE_REGISTER_COMPONENT(Slider)

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // Compared after clamping, so 1.5 on a full bar raises nothing.
  const bool changed = value != m_value;
  m_value = value;
  UpdateFill();
  if (changed) onValueChanged.Raise(value);
}

void Slider::UpdateFill() {
  if (!fillRect) return;
  fillRect->anchorMin.x = 0.0f;
  fillRect->anchorMax.x = m_value;
}

}  // namespace engine::ui
