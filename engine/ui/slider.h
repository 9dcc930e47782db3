#pragma once
// A bar showing a value from 0 to 1 (a loading bar): the fill rectangle
// spans that share of the bar's width.
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object.h"
#include "engine/runtime/type_info.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class Slider : public Component {
 public:
  Ref<RectTransform> fillRect;
  Event<float> onValueChanged;

  float Value() const { return m_value; }
  // Clamped to 0..1; raises onValueChanged when the value changes.
  void SetValue(float value);

  static void Describe(TypeBuilder<Slider>& t) {
    t.Field("value", &Slider::m_value).Field("fillRect", &Slider::fillRect);
  }

 protected:
  void OnStart() override { UpdateFill(); }

 private:
  void UpdateFill();
  float m_value = 0.0f;
};

}  // namespace engine::ui
