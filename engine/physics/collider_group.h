#pragma once
// Marks an object whose scenery colliders below it keep still relative to
// it, as the rings of a turning tower do. Those colliders (and, apart, its
// triggers) join Bullet as the children of one compound object that takes
// this object's pose: a turn moves one broadphase entry instead of one per
// piece, and Bullet's tree over the children picks out the few pieces a
// body can reach, so a step costs the same on a tower of 50 rows or 200.
//
// Colliders still may move inside the group, change parent or leave it:
// the transforms' change counts tell the world which ones to look at again.
// A collider with a body on itself or above moves with the body, as always.
#include "engine/runtime/component.h"
#include "engine/runtime/type_info.h"

namespace engine {

struct SceneryGroup;

class ColliderGroup final : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  SceneryGroup* m_scenery = nullptr;  // its Bullet side while enabled
};

}  // namespace engine
