// The input phase of every frame: takes the touch snapshot, then hands its
// fingers to the interface so buttons see the same touches gameplay sees,
// and lets gameplay input ask whether a finger is on the interface
// (EventSystem::IsPointerOverInterface). Installed into every runtime as it
// is made, so it runs at the start of each Step and no loop calls it.
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/ui_input.h"

namespace engine::ui {

namespace {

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

void InstallInputFrame(Runtime& runtime) {
  // The answer is the interface's hit test at the finger's place in this
  // frame's snapshot (so a finger lifted over a button counts too). Set anew
  // for each runtime: a test that answers for itself sets its own after.
  EventSystem::SetPointerOverQuery([](int fingerId) {
    for (int i = 0; i < Input::TouchCount(); ++i)
      if (const Touch t = Input::GetTouch(i); t.fingerId == fingerId) return IsPointerOverUi(t.position);
    return false;
  });
  runtime.AddHook(FramePhase::FrameStart, BeginInputFrame);
}

struct InputFrameRegistration {
  InputFrameRegistration() { Runtime::InstallInEveryRuntime(InstallInputFrame); }
} const s_registration;

}  // namespace

}  // namespace engine::ui
