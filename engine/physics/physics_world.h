#pragma once
// The rigid-body world of the current runtime, over Bullet. Made on first
// use and freed with the runtime; bodies and colliders join it when enabled
// and active and leave it when disabled, deactivated or destroyed.
//
// Each fixed step, after every component's OnPhysicsStep:
//   1. scenery, triggers and kinematic bodies take their objects' world poses
//      (a ColliderGroup's compound takes its object's, and looks again only at
//      the children whose transforms changed); a dynamic body whose object was
//      moved by code is moved there
//   2. the solver runs `Substeps()` ticks, reading contacts after each
//   3. dynamic bodies write their poses to their objects (which are drawn
//      between their step poses: engine/runtime/fixed_step_poses.h)
//   4. contact and trigger events go to both objects of each pair
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/runtime/math.h"

class btDynamicsWorld;

namespace engine {

class Collider;
class ColliderGroup;
class RigidBody;
class SceneObject;
struct SceneryGroup;
struct SceneryPart;

class PhysicsWorld {
 public:
  static PhysicsWorld& Current();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  const Vec3& Gravity() const { return m_gravity; }
  void SetGravity(const Vec3& gravity);
  // Solver ticks per fixed step: more catch faster hits, at their cost.
  int Substeps() const { return m_substeps; }
  void SetSubsteps(int substeps);

  size_t BodyCount() const { return m_bodies.size(); }
  size_t StandaloneColliderCount() const { return m_standalone.size(); }
  // Colliders held as children of ColliderGroups' compounds.
  size_t GroupedColliderCount() const;
  size_t TouchingPairCount() const { return m_contacts.TouchingCount(); }

 private:
  friend class Collider;
  friend class ColliderGroup;
  friend class RigidBody;
  struct Bullet;

  PhysicsWorld();
  uint64_t NextSequence() { return ++m_sequence; }

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);
  void RefreshBody(RigidBody& body);

  // Where a collider goes: into its body's shape, into its group's, or standing alone.
  void Place(Collider& collider);
  void Unplace(Collider& collider);
  RigidBody* BodyFor(const Collider& collider) const;
  void AttachToBody(Collider& collider, RigidBody& body);
  void DetachFromBody(Collider& collider);
  bool PlacedRight(const Collider& collider) const;

  void AddGroup(ColliderGroup& group);
  void RemoveGroup(ColliderGroup& group);
  SceneryGroup* GroupFor(const Collider& collider) const;
  void ReplaceAllUnder(SceneObject& root);
  void FreeGroup(SceneryGroup& group);
  void JoinGroup(Collider& collider, SceneryGroup& group);
  void LeaveGroup(Collider& collider);
  void AddPart(SceneryPart& part, const SceneryGroup& group);
  Collider::ScenePose PoseInGroup(const Collider& collider, const SceneryGroup& group) const;
  static uint64_t ChainChanges(const Collider& collider, const SceneryGroup& group);

  void Step(float seconds);
  void SyncStandalone(Collider& collider);
  void SyncGroup(SceneryGroup& group);
  void RefreshGroupMembers(SceneryGroup& group, bool all);
  void RefreshPartBounds(SceneryPart& part);
  void SyncBody(RigidBody& body);
  static void NoteSynced(RigidBody& body);
  void WriteBack(RigidBody& body);
  void BeforeTick();
  void AfterTick();

  std::unique_ptr<Bullet> m_bullet;
  ContactTracker m_contacts;
  std::vector<Collider*> m_standalone;
  std::vector<RigidBody*> m_bodies;
  std::vector<std::unique_ptr<SceneryGroup>> m_groups;
  Vec3 m_gravity{0.0f, -9.81f, 0.0f};
  int m_substeps = 1;
  uint64_t m_sequence = 0;
};

}  // namespace engine
