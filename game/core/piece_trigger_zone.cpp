/*
 * Forwards trigger entries and exits to the GroundSet found through its parents. Both are needed:
 * without the exits, the ring's zone counts would never fall.
 */
#include "game/core/piece_trigger_zone.h"

#include "game/core/ground_set.h"

namespace Velt::Core {

void PieceTriggerZone::OnTriggerEnter(const engine::TriggerContact& contact) {
  if (GroundSet* ring = Owner().GetComponentInParent<GroundSet>()) ring->ZoneEntered(contact);
}

void PieceTriggerZone::OnTriggerExit(const engine::TriggerContact& contact) {
  if (GroundSet* ring = Owner().GetComponentInParent<GroundSet>()) ring->ZoneLeft(contact);
}

}  // namespace Velt::Core

ENGINE_REGISTER_TYPE(Velt::Core::PieceTriggerZone, "PieceTriggerZone")
