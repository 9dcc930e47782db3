#pragma once
// What the physics layer hands to the components of both objects of a contact
// after each fixed step. The other object may already be gone: resolve first.
#include <vector>

#include "engine/runtime/math.h"
#include "engine/runtime/object.h"

namespace engine {

class SceneObject;

struct ContactPoint {
  Vec3 point{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};  // from the surface hit toward this component's body
};

struct Contact {
  Ref<SceneObject> other;            // the object touched
  std::vector<ContactPoint> points;  // empty on contact end
  Vec3 relativeVelocity{0.0f};
};

struct TriggerContact {
  Ref<SceneObject> other;  // the object that entered or left (or was entered or left)
};

}  // namespace engine
