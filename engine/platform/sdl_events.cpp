/*
 * Turns one SDL event into at most one window event, without keeping state. The window size is
 * passed in because SDL measures y from the top, while the engine measures it from the bottom, and
 * because finger positions arrive as fractions of the window. Mouse and finger events share At for
 * the flip.
 */
#include "engine/platform/sdl_events.h"

namespace engine {

namespace {

WindowEvent At(WindowEventType type, float x, float yFromTop, int windowHeight) {
  WindowEvent e;
  e.type = type;
  // With a window 1280 high, a point 100 from the top becomes y = 1180.
  e.position = {x, static_cast<float>(windowHeight) - yFromTop};
  return e;
}

std::optional<WindowEvent> FromMouseButton(const SDL_MouseButtonEvent& b, int windowHeight) {
  // A press SDL made up from a touch would otherwise count twice, once as a mouse and once as a
  // finger.
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return std::nullopt;
  const auto type = b.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::MouseDown : WindowEventType::MouseUp;
  return At(type, static_cast<float>(b.x), static_cast<float>(b.y), windowHeight);
}

std::optional<WindowEvent> FromFinger(const SDL_TouchFingerEvent& f, int windowWidth, int windowHeight) {
  WindowEventType type = WindowEventType::TouchMove;
  if (f.type == SDL_FINGERDOWN) type = WindowEventType::TouchDown;
  else if (f.type == SDL_FINGERUP) type = WindowEventType::TouchUp;
  // Scaled to pixels before the flip: in a 720 x 1280 window, (0.25, 0.25) becomes (180, 320) from
  // the top, then (180, 960).
  WindowEvent e = At(type, f.x * static_cast<float>(windowWidth), f.y * static_cast<float>(windowHeight), windowHeight);
  e.fingerId = static_cast<int>(f.fingerId);
  return e;
}

}  // namespace

std::optional<WindowEvent> TranslateSdlEvent(const SDL_Event& event, int windowWidth, int windowHeight) {
  switch (event.type) {
    // A default WindowEvent already has the type Quit.
    case SDL_QUIT: return WindowEvent{};
    case SDL_WINDOWEVENT:
      // SDL sends this one for every size change, whether from the user or from code, so the
      // separate RESIZED event can be ignored without losing any.
      if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return std::nullopt;
      {
        WindowEvent e;
        e.type = WindowEventType::Resized;
        e.width = event.window.data1;
        e.height = event.window.data2;
        return e;
      }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FromMouseButton(event.button, windowHeight);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return At(WindowEventType::MouseMove, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                windowHeight);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FromFinger(event.tfinger, windowWidth, windowHeight);
    case SDL_KEYDOWN:
      // Holding the key down gives one Back, not a stream of them; the release gives nothing.
      if (event.key.repeat || (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK))
        return std::nullopt;
      {
        WindowEvent e;
        e.type = WindowEventType::Back;
        return e;
      }
    default: return std::nullopt;
  }
}

}  // namespace engine
