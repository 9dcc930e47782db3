/*
 * Opens an SDL2 window with a GL context and wraps both in the Window interface. Create starts the
 * video subsystem, tries each GL flavor in turn, and hands the first working window and context to
 * an SdlWindow, which owns them from then on. Each frame PollEvents empties SDL's queue through
 * TranslateSdlEvent, and SwapBuffers shows the picture. A failed Create undoes what it started and
 * returns null.
 */
#include <SDL.h>

#include <string>

#include "engine/platform/sdl_events.h"
#include "engine/platform/window.h"
#include "engine/runtime/log.h"

namespace engine {

namespace {

void* LoadGlFunction(const char* name) { return SDL_GL_GetProcAddress(name); }

// Owns the window, the context and one use of the video subsystem, and gives all three back when
// destroyed.
class SdlWindow final : public Window {
 public:
  SdlWindow(SDL_Window* window, SDL_GLContext context, GlFlavor flavor, bool vsync)
      : m_window(window), m_context(context), m_flavor(flavor), m_vsync(vsync) {}
  ~SdlWindow() override {
    // Released in the reverse order of creation: the context needs its window, and the window
    // needs the video subsystem.
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::vector<WindowEvent> PollEvents() override {
    std::vector<WindowEvent> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // The size is asked for at each event, so touch fractions are scaled by the window's size at
      // that moment. Events that translate to nothing are dropped.
      if (auto translated = TranslateSdlEvent(e, Width(), Height())) events.push_back(*translated);
    }
    return events;
  }
  void SwapBuffers() override { SDL_GL_SwapWindow(m_window); }
  int Width() const override {
    int w = 0;
    SDL_GetWindowSize(m_window, &w, nullptr);
    return w;
  }
  int Height() const override {
    int h = 0;
    SDL_GetWindowSize(m_window, nullptr, &h);
    return h;
  }
  Vec2 DrawableSize() const override {
    int w = 0, h = 0;
    // Asked for separately from the window size, which is in screen units and can be smaller on
    // high-density displays.
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  GlFlavor Flavor() const override { return m_flavor; }
  GlProcLoader ProcLoader() const override { return &LoadGlFunction; }
  bool VsyncRequested() const override { return m_vsync; }
  int RefreshRate() const override {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    // The mode is read only if both calls succeed; otherwise it would be uninitialised.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
  }

 private:
  SDL_Window* m_window;
  SDL_GLContext m_context;
  GlFlavor m_flavor;
  bool m_vsync;
};

// Asks for vsync; says so in the log when the driver refuses it.
bool RequestVsync() {
  // The swap interval belongs to the current context, so this must run after the context is
  // created.
  if (SDL_GL_SetSwapInterval(1) == 0) return true;
  LogInfo("window", std::string("no vsync (") + SDL_GetError() + "): the frame loop keeps its own time");
  return false;
}

void RequestContext(GlFlavor flavor) {
  const bool es = flavor == GlFlavor::Es3;
  // SDL uses these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowDef& def) {
  // Mouse events stay mouse events on the desktop; touch screens send their own.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Without this Android acts on the back button itself; with it the press arrives as SDLK_AC_BACK
  // and becomes a Back event.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogError("window", std::string("no video driver: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (def.hidden) flags |= SDL_WINDOW_HIDDEN;
  // Each flavor gets a fresh window, because a window's pixel format is fixed by the attributes in
  // force when it was made.
  for (const GlFlavor flavor : {GlFlavor::Es3, GlFlavor::Core33}) {
    RequestContext(flavor);
    SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                          def.height, flags);
    if (!window) continue;
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
      // A hidden window (offscreen runs, tests) is stepped on a virtual
      // clock as fast as it goes: a swap that waited would only slow it.
      const bool vsync = !def.hidden && RequestVsync();
      // The SdlWindow now also answers for the SDL_InitSubSystem above, so this path does not quit
      // it.
      return std::make_unique<SdlWindow>(window, context, flavor, vsync);
    }
    SDL_DestroyWindow(window);
  }
  LogError("window", std::string("no GL ES 3.0 or GL 3.3 context: ") + SDL_GetError());
  // SDL counts the starts of a subsystem, so the failed attempt has to give back its own.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return nullptr;
}

}  // namespace engine
