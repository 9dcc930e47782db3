#pragma once
// Hands the window's events to the input layer and the screen size: what
// the frame loop does with every event before it starts the frame's input.
#include "engine/platform/window.h"

namespace engine {

// Pointer and touch events become fingers, Back the back key, Resized the
// new screen size. Quit is the loop's own business and is ignored here.
void FeedWindowEvent(const WindowEvent& event);

}  // namespace engine
