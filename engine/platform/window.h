#pragma once
// The game's window and its GL context, and the events it receives, in
// terms the rest of the engine understands. The input layer turns pointer
// events into touches; the app loop reacts to Quit, Resized and Back.
//
// One implementation, on SDL2 (window_sdl.cpp), serves the desktop and,
// through SDL's own glue, Android. With SDL_VIDEODRIVER=offscreen there is a
// real GL context and no display, which is how tests and screenshots run.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl_api.h"
#include "engine/render/gl_program.h"
#include "engine/runtime/math.h"

namespace engine {

enum class WindowEventType {
  Quit,       // the window was closed
  Resized,    // width and height are the new size in pixels
  MouseDown,  // left button only: the mouse plays one finger
  MouseMove,
  MouseUp,
  TouchDown,  // fingerId tells touches apart
  TouchMove,
  TouchUp,
  Back,  // Escape on a desktop, the back key on Android
};

struct WindowEvent {
  WindowEventType type = WindowEventType::Quit;
  Vec2 position{0.0f};  // screen pixels, origin at the bottom left
  int fingerId = 0;
  int width = 0;
  int height = 0;
};

struct WindowDef {
  std::string title = "Spindrop";
  int width = 720;  // portrait phone proportions
  int height = 1280;
  bool resizable = true;
  bool hidden = false;  // offscreen runs and tests
};

class Window {
 public:
  virtual ~Window() = default;

  // A window with a current GL context, or null with the reason logged (no
  // video driver, no GL). ES 3.0 is asked for first, then desktop GL 3.3.
  static std::unique_ptr<Window> Create(const WindowDef& def);

  // Events since the last call, oldest first.
  virtual std::vector<WindowEvent> PollEvents() = 0;
  virtual void SwapBuffers() = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Pixels of the GL framebuffer, larger than Width x Height on high-density screens.
  virtual Vec2 DrawableSize() const = 0;
  virtual GlFlavor Flavor() const = 0;
  // The GL function loader for this window's context.
  virtual GlProcLoader ProcLoader() const = 0;
  // Whether the driver took a swap interval of one (vsync; a hidden window
  // does not ask). A driver may take it and still return from every swap
  // at once: the frame loop measures whether swaps really wait.
  virtual bool VsyncRequested() const = 0;
  // The refresh rate of the display the window is on, in Hz; 0 when the
  // display does not say.
  virtual int RefreshRate() const = 0;
};

}  // namespace engine
