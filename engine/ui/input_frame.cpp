#include "ui/input_frame.h"

#include "input/input.h"
#include "ui/ui_input.h"

namespace engine::ui {

void BeginInputFrame() {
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
