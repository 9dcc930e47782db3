/*
 * Reports contact with an object tagged Player to that object's Ball through HitObstacle, passing
 * its own scene object along.
 */
#include "game/core/obstacle.h"

#include "game/core/ball.h"

namespace Velt::Core {

void Obstacle::OnContactBegin(const engine::Contact& contact) {
  engine::SceneObject* other = contact.other.Get();
  if (!other || !other->CompareTag("Player")) return;
  if (Ball* ball = other->GetComponent<Ball>()) ball->HitObstacle(Owner());
}

}  // namespace Velt::Core

ENGINE_REGISTER_TYPE(Velt::Core::Obstacle, "Obstacle")
