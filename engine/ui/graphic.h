#pragma once
// What images and texts share: a colour and whether touches can land on it.
#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/runtime/type_info.h"

namespace engine::ui {

class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

 protected:
  // The shared fields, for the Describe of each kind of graphic.
  template <typename T>
  static void DescribeGraphic(TypeBuilder<T>& t) {
    t.Field("color", static_cast<Color T::*>(&T::color))
        .Field("raycastTarget", static_cast<bool T::*>(&T::raycastTarget));
  }
};

}  // namespace engine::ui
