#pragma once
// A hidden window with a GL renderer for pixel tests, with no display needed
// (SDL's offscreen driver; an existing choice such as x11 under Xvfb is
// kept). Made once per test suite: a GL context costs tens of milliseconds
// on the software rasteriser. It is never closed: closing it unloads Mesa's
// driver, whose leftovers the leak checker would then report.
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"

namespace testsupport {

struct OffscreenGl {
  engine::Window* window = nullptr;
  engine::GlRenderer* renderer = nullptr;  // null when no GL context could be made
};

OffscreenGl OpenOffscreenGl(int width, int height);

}  // namespace testsupport
