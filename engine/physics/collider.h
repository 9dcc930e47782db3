#pragma once
// Base of the collision shapes. A collider moves with the nearest enabled
// RigidBody on its object or a parent; without one it is static scenery that
// still follows its scene object every fixed step, so the pieces of a turning
// tower turn with it. A trigger pushes nothing and reports OnTriggerEnter and
// OnTriggerExit.
//
// The shape takes its object's world scale; authored sizes are in the
// object's own units, centred on `center`. With `followScale` off the shape
// keeps its authored size in world units whatever the scale: for an object
// whose scale is a look only (a ball squashed and stretched by its speed),
// so that what it hits does not change with the look.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/runtime/type_info.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class RigidBody;
struct SceneryGroup;

class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return m_isTrigger; }
  void SetTrigger(bool trigger);
  const Vec3& Center() const { return m_center; }
  void SetCenter(const Vec3& center);
  bool FollowsScale() const { return m_followScale; }
  void SetFollowScale(bool follow);
  // The body this collider moves with, or null for static scenery.
  RigidBody* AttachedBody() const { return m_body; }

 protected:
  Collider();

  template <typename T>
  static void DescribeCollider(TypeBuilder<T>& t) {
    t.Field("isTrigger", static_cast<bool T::*>(&Collider::m_isTrigger));
    t.Field("center", static_cast<Vec3 T::*>(&Collider::m_center));
    t.Field("followScale", static_cast<bool T::*>(&Collider::m_followScale));
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The shape in the object's unscaled units, centred on the origin; null,
  // after logging why, when the authored values describe nothing to hit.
  virtual std::unique_ptr<btCollisionShape> BuildShape() const = 0;
  // The scaling the shape takes for the object's world scale.
  virtual Vec3 ShapeScaling(const Vec3& worldScale) const;
  // Rebuilds the shape after a value that defines it changed.
  void RefreshShape();
  // "SphereCollider on 'Ball'", for log lines.
  std::string Label() const;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  struct ScenePose {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scaling{1.0f};
    friend bool operator==(const ScenePose&, const ScenePose&) = default;
  };
  // Where the shape is this moment: the object's world pose moved by the
  // scaled centre, and the shape's scaling.
  ScenePose ReadScenePose() const;

  bool m_isTrigger = false;
  Vec3 m_center{0.0f};
  bool m_followScale = true;

  // State kept by the physics world.
  uint64_t m_sequence = 0;  // creation order in the world: contacts are sorted by it
  bool m_inWorld = false;
  std::unique_ptr<btCollisionShape> m_shape;
  std::unique_ptr<btCollisionObject> m_standalone;  // static scenery and triggers
  RigidBody* m_body = nullptr;
  SceneryGroup* m_group = nullptr;  // the ColliderGroup whose compound holds it
  size_t m_groupIndex = 0;          // its child index in that compound
  uint64_t m_chainChanges = 0;      // its transforms' change counts up to the group's object
  // Last pose given to Bullet, to skip unchanged scenery: in world space, or
  // relative to the group's object for a group's child.
  ScenePose m_applied;
};

}  // namespace engine
