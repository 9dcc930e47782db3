#include "game/core/rotator_input.h"

#include "engine/input/event_system.h"
#include "engine/input/input.h"

namespace Velt::Core {

void RotatorInput::OnUpdate() {
  // GetInput uses the current event system without a check, so this test has to come first.
  if (engine::EventSystem::Current()) GetInput();
}

void RotatorInput::GetInput() {
  if (engine::Input::TouchCount() != 1 || !_rotator) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (engine::EventSystem::Current()->IsPointerOverInterface(touch.fingerId)) return;
  switch (touch.phase) {
    case engine::TouchPhase::Began: _rotator->TouchPressed(); break;
    case engine::TouchPhase::Moved: _rotator->TouchHold(); break;
    case engine::TouchPhase::Ended:
      // A finger that moved and lifted between two frames: the move turns the
      // tower before the lift commits it.
      if (touch.deltaPosition != engine::Vec2(0.0f)) _rotator->TouchHold();
      _rotator->TouchRelease();
      break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Cancelled: break;
  }
}

}  // namespace Velt::Core

ENGINE_REGISTER_TYPE(Velt::Core::RotatorInput, "RotatorInput")
