#pragma once
// Reads the touch screen every frame and drives the tower's drag: one finger
// only, and only when it is not over an interface element.
#include "engine/runtime/engine.h"
#include "game/core/rotator.h"

namespace Velt::Core {

class RotatorInput : public engine::Component {
 public:
  engine::Ref<Rotator> _rotator;

  void GetInput();

 protected:
  void OnCreate() override { _rotator = GetComponent<Rotator>(); }
  void OnUpdate() override;
};

}  // namespace Velt::Core
