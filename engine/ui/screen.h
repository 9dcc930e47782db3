#pragma once
// The size of the screen the interface is laid out for, in pixels. The
// host sets it when the surface is made or resized; headless runs keep the
// portrait default. Screen positions have their origin at the lower left, y up.
#include "runtime/math.h"

namespace engine::ui {

struct Screen {
  static Vec2 Size();
  static void SetSize(Vec2 pixels);
  static constexpr Vec2 kDefaultSize{1080.0f, 1920.0f};
};

}  // namespace engine::ui
