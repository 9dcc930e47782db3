#pragma once
// A danger piece: touching it kills the ball outside power mode.
#include "engine/runtime/engine.h"

namespace Velt::Core {

class Obstacle : public engine::Component {
 protected:
  void OnContactBegin(const engine::Contact& contact) override;
};

}  // namespace Velt::Core
