#pragma once
// One finger on the screen as seen in one frame.
#include "engine/runtime/math.h"

namespace engine {

enum class TouchPhase {
  Began,       // the finger went down this frame
  Moved,       // it moved since the last frame
  Stationary,  // it is down and did not move
  Ended,       // it lifted this frame; gone next frame
  Cancelled,   // the system took the touch away (a call, a gesture); gone next frame
};

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};       // screen pixels, origin at the bottom left
  Vec2 deltaPosition{0.0f};  // pixels moved since the last frame; zero on Began
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
