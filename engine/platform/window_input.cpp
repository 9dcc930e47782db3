/*
 * Passes each window event straight to the static input or screen call that matches its type,
 * holding nothing back and changing no coordinates.
 */
#include "engine/platform/window_input.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace engine {

void FeedWindowEvent(const WindowEvent& event) {
  switch (event.type) {
    case WindowEventType::MouseDown: Input::FeedMouseButton(true, event.position); break;
    case WindowEventType::MouseUp: Input::FeedMouseButton(false, event.position); break;
    case WindowEventType::MouseMove: Input::FeedMouseMove(event.position); break;
    // The finger id travels with all three touch events, so that moves and releases can be matched
    // to their press.
    case WindowEventType::TouchDown: Input::FeedTouchDown(event.fingerId, event.position); break;
    case WindowEventType::TouchMove: Input::FeedTouchMove(event.fingerId, event.position); break;
    case WindowEventType::TouchUp: Input::FeedTouchUp(event.fingerId, event.position); break;
    case WindowEventType::Back: Input::FeedBackKey(); break;
    case WindowEventType::Resized: Screen::SetSize(event.width, event.height); break;
    // Listed so that the switch names every event type without needing a default.
    case WindowEventType::Quit: break;
  }
}

}  // namespace engine
