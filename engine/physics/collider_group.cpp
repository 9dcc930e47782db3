/*
 * Enters its object's group in the physics world on enable and takes it out on disable.
 */
#include "engine/physics/collider_group.h"

#include "engine/physics/physics_world.h"

namespace engine {

void ColliderGroup::OnEnable() { PhysicsWorld::Current().AddGroup(*this); }

void ColliderGroup::OnDisable() {
  if (m_scenery) PhysicsWorld::Current().RemoveGroup(*this);
}

ENGINE_REGISTER_COMPONENT(ColliderGroup)

}  // namespace engine
