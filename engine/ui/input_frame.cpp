#include "engine/ui/input_frame.h"

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/ui_input.h"

namespace engine::ui {

void BeginInputFrame() {
  // Gameplay input asks the event system whether a finger is on the
  // interface; the answer is the interface's hit test at the finger's place
  // in this frame's snapshot (so a finger lifted over a button counts too).
  static const bool queryInstalled = [] {
    EventSystem::SetPointerOverQuery([](int fingerId) {
      for (int i = 0; i < Input::TouchCount(); ++i)
        if (const Touch t = Input::GetTouch(i); t.fingerId == fingerId) return IsPointerOverUi(t.position);
      return false;
    });
    return true;
  }();
  (void)queryInstalled;
  Input::BeginFrame();
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    switch (touch.phase) {
      case TouchPhase::Began: UiInput::PointerDown(touch.fingerId, touch.position); break;
      case TouchPhase::Moved: UiInput::PointerMove(touch.fingerId, touch.position); break;
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled: UiInput::PointerUp(touch.fingerId, touch.position); break;
    }
  }
}

}  // namespace engine::ui
