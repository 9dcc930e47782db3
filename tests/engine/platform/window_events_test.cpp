/*
 * Feeds hand-built SDL events to TranslateSdlEvent and checks the engine event that comes back, or
 * that none does. Small builders fill in the union fields that belong to each event type, so no
 * window or event queue is needed. The 720 x 1280 size goes into every call because pointer
 * positions are converted against it.
 */
#include <gtest/gtest.h>

#include "engine/platform/sdl_events.h"

namespace {

using engine::WindowEventType;

constexpr int kWindowWidth = 720;
constexpr int kWindowHeight = 1280;

// `which` names the mouse device; the default 0 is an ordinary mouse, and SDL_TOUCH_MOUSEID marks
// an event made from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

TEST(WindowEvents, PointerEventsArriveInBottomLeftPixels) {
  struct Case {
    const char* what;
    SDL_Event event;
    WindowEventType type;
    engine::Vec2 position;
    int fingerId;
  };
  // The left press at y 200 lands at 1280 - 200 = 1080. The finger at (0.5, 0.25) lands at (0.5 *
  // 720, 0.75 * 1280) = (360, 960). Mouse events carry finger 0, touches keep SDL's id.
  const Case cases[] = {
      // SDL counts y from the top; the engine's screen from the bottom.
      {"left press",
       MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200),
       WindowEventType::MouseDown,
       {100, 1080},
       0},
      {"left release", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 1280), WindowEventType::MouseUp, {0, 0}, 0},
      // Touch positions come as fractions of the window.
      {"finger down", Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), WindowEventType::TouchDown, {360, 960}, 7},
      {"finger move", Finger(SDL_FINGERMOTION, 3, 1.0f, 1.0f), WindowEventType::TouchMove, {720, 0}, 3},
      {"finger up", Finger(SDL_FINGERUP, 7, 0.0f, 0.0f), WindowEventType::TouchUp, {0, 1280}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto e = engine::TranslateSdlEvent(c.event, kWindowWidth, kWindowHeight);
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, c.type);
    EXPECT_EQ(e->position, c.position);
    EXPECT_EQ(e->fingerId, c.fingerId);
  }
}

TEST(WindowEvents, BackKeyQuitAndResize) {
  EXPECT_EQ(engine::TranslateSdlEvent(Key(SDLK_ESCAPE), kWindowWidth, kWindowHeight)->type, WindowEventType::Back);
  EXPECT_EQ(engine::TranslateSdlEvent(Key(SDLK_AC_BACK), kWindowWidth, kWindowHeight)->type, WindowEventType::Back);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(engine::TranslateSdlEvent(quit, kWindowWidth, kWindowHeight)->type, WindowEventType::Quit);
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // Differs from the size passed to the call, so the result must come from the event.
  resize.window.data1 = 540;
  resize.window.data2 = 960;
  const auto e = engine::TranslateSdlEvent(resize, kWindowWidth, kWindowHeight);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->type, WindowEventType::Resized);
  EXPECT_EQ(e->width, 540);
  EXPECT_EQ(e->height, 960);
}

// Each sample is one step away from an event that is translated: another button, another device,
// another key, or a repeat.
TEST(WindowEvents, EventsTheGameDoesNotUseAreDropped) {
  const SDL_Event dropped[] = {
      MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10),
      // Mouse events SDL makes up from a touch: the touch itself is the finger.
      MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID), Key(SDLK_a),
      Key(SDLK_ESCAPE, 1),  // a held key repeating is not a second back press
  };
  for (const SDL_Event& e : dropped) EXPECT_FALSE(engine::TranslateSdlEvent(e, kWindowWidth, kWindowHeight));
}

}  // namespace
