/*
 * Ends the level on the first trigger entry by an object tagged Player, telling its Ball before
 * raising OnLevelComplete to the listeners.
 */
#include "game/core/finish_set.h"

#include "game/core/ball.h"

namespace Velt::Core {

void FinishSet::OnTriggerEnter(const engine::TriggerContact& contact) {
  engine::SceneObject* other = contact.other.Get();
  if (_levelComplete || !other || !other->CompareTag("Player")) return;
  _levelComplete = true;
  if (Ball* ball = other->GetComponent<Ball>()) ball->HitFinishLine();
  OnLevelComplete.Raise();
}

}  // namespace Velt::Core

ENGINE_REGISTER_TYPE(Velt::Core::FinishSet, "FinishSet")
