#pragma once
// The size of the screen the interface is laid out for, in pixels: the one
// screen size the input layer and the cameras use too (input/screen.h), seen
// as a vector. Screen positions have their origin at the lower left, y up.
#include "engine/runtime/math.h"

namespace engine::ui {

struct Screen {
  static Vec2 Size();
  static void SetSize(Vec2 pixels);
  static constexpr Vec2 kDefaultSize{1080.0f, 1920.0f};
};

}  // namespace engine::ui
