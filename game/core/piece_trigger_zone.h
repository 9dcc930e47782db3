#pragma once
// The space just above one ring piece. The ball entering it counts as an
// entry into the ring (its points drop); gaps have no zone, so a ball that
// drops cleanly through a gap enters nothing and the ring keeps its full
// points.
#include "runtime/engine.h"

namespace Velt::Core {

class PieceTriggerZone : public engine::Component {
 protected:
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
};

}  // namespace Velt::Core
