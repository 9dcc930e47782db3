#pragma once
// The Bullet side of one ColliderGroup, kept by the physics world: its solid
// colliders as children of one static compound object, its triggers as
// children of another that pushes nothing. Both take the group object's
// world pose; each child holds its collider's pose relative to that object.
#include <cstdint>
#include <vector>

#include "engine/physics/bullet_math.h"
#include "engine/physics/scenery_compound.h"

namespace engine {

class Collider;
class ColliderGroup;

struct SceneryPart {
  SceneryCompound shape;           // its tree over the children made at the first step
  btCollisionObject object;        // user pointer: this part
  std::vector<Collider*> members;  // in the order of shape's children
  bool inWorld = false;
  bool childrenChanged = false;  // a child moved, joined or left since the last step
  bool moved = false;            // the group's object moved since the last step
};

struct SceneryGroup {
  ColliderGroup* owner = nullptr;  // null once its object is being destroyed
  SceneryPart solid, triggers;
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};
  uint64_t seenDescendantChanges = 0;

  SceneryPart& PartFor(bool trigger) { return trigger ? triggers : solid; }
  bool Empty() const { return solid.members.empty() && triggers.members.empty(); }
};

}  // namespace engine
