/*
 * Opens a hidden window, then a renderer on its GL context, and releases both from their owning
 * pointers, so nothing here destroys them.
 */
#include "tests/support/offscreen_gl.h"

#include <cstdlib>

#include "engine/runtime/log.h"

namespace testsupport {

OffscreenGl OpenOffscreenGl(int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::LogSetStderr(false);
  engine::WindowDef def;
  def.width = width;
  def.height = height;
  def.hidden = true;
  OffscreenGl gl;
  gl.window = engine::Window::Create(def).release();
  // Without a window, `renderer` stays null too.
  if (gl.window)
    gl.renderer = engine::GlRenderer::Create(gl.window->ProcLoader(), gl.window->Flavor(), width, height).release();
  return gl;
}

}  // namespace testsupport
