#pragma once
// The size of the screen in pixels and the main camera's conversion from
// screen pixels to viewport units (0 at the left and bottom edges, 1 at the
// right and top). The window layer sets the size when the window opens or
// turns; tests set it themselves. Until then it is a 1080 x 1920 portrait
// phone screen.
#include "engine/runtime/math.h"

namespace engine {

struct Screen {
  static int Width();
  static int Height();
  // A size that is not positive is logged and ignored.
  static void SetSize(int width, int height);
};

// Viewport position of a screen position; the camera's depth is not used.
Vec2 ScreenToViewportPoint(Vec2 screenPosition);

}  // namespace engine
