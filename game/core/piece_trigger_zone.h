#pragma once
// The space just above a ring piece's slots, part of the ring's trigger
// volume: the ball entering it while in no other zone of the ring counts as
// an entry into the ring (its points drop); gaps have no zone, so a ball
// that drops cleanly through a gap enters nothing and the ring keeps its
// full points.
#include "engine/runtime/engine.h"

namespace Velt::Core {

class PieceTriggerZone : public engine::Component {
 protected:
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
  void OnTriggerExit(const engine::TriggerContact& contact) override;
};

}  // namespace Velt::Core
