#pragma once
// A body moved by the physics world: dynamic (gravity, forces and contacts
// move it, and it writes its pose to its object after every fixed step) or
// kinematic (its object moves it; it pushes dynamic bodies and nothing
// pushes it). Its shape is every collider on its object and on children
// that have no nearer body. The centre of mass is the object's origin.
//
// Units: metres, kilograms, seconds; angular values in radians, world axes
// unless the name says Relative (the body's own axes).
#include <memory>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/runtime/type_info.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;

class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;
  static void Describe(TypeBuilder<RigidBody>& t);

  float Mass() const { return m_mass; }
  void SetMass(float mass);
  bool IsKinematic() const { return m_isKinematic; }
  // Switching either way stops the body: a kinematic body's velocity is
  // only what its object's moves imply, and must not carry over.
  void SetKinematic(bool kinematic);
  bool UseGravity() const { return m_useGravity; }
  void SetUseGravity(bool useGravity);
  // Per second: with drag d, velocity falls by a factor e every 1/d seconds.
  float Drag() const { return m_drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return m_angularDrag; }
  void SetAngularDrag(float drag);
  // Multiplied with the other side's values (scenery counts as 1), so
  // against static colliders the body's own values apply.
  float Friction() const { return m_friction; }
  void SetFriction(float friction);
  float Bounciness() const { return m_bounciness; }
  void SetBounciness(float bounciness);
  // Frozen world axes: the body neither moves along nor turns about them.
  glm::bvec3 FreezePosition() const { return {m_freezePositionX, m_freezePositionY, m_freezePositionZ}; }
  void SetFreezePosition(glm::bvec3 axes);
  glm::bvec3 FreezeRotation() const { return {m_freezeRotationX, m_freezeRotationY, m_freezeRotationZ}; }
  void SetFreezeRotation(glm::bvec3 axes);
  // Debris collides with scenery and other bodies but not with other debris,
  // and sets off no trigger volume: the pieces of a broken ring fly apart as
  // they were thrown, each with only its own impulse, instead of being pried
  // apart by their shared faces, and no zone they cross hears of them.
  bool IsDebris() const { return m_isDebris; }
  void SetDebris(bool debris);

  Vec3 Velocity() const;
  // Components along frozen axes are dropped.
  void SetVelocity(const Vec3& velocity);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(const Vec3& radiansPerSecond);

  // A force acting through the next fixed step.
  void AddForce(const Vec3& force);
  // Instant changes of momentum. Kinematic bodies ignore forces and impulses.
  void AddImpulse(const Vec3& impulse);
  void AddRelativeImpulse(const Vec3& impulse);
  void AddTorqueImpulse(const Vec3& impulse);
  void AddRelativeTorqueImpulse(const Vec3& impulse);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  // Pushes the fields and the colliders' mass into the Bullet body.
  void ApplySettings(const Vec3& worldGravity);
  void CheckFields();
  void ApplyPendingForces();
  void RefreshInWorld();

  float m_mass = 1.0f;
  bool m_useGravity = true;
  bool m_isKinematic = false;
  bool m_isDebris = false;
  float m_drag = 0.0f;
  float m_angularDrag = 0.05f;
  float m_friction = 0.5f;
  float m_bounciness = 0.0f;
  bool m_freezePositionX = false, m_freezePositionY = false, m_freezePositionZ = false;
  bool m_freezeRotationX = false, m_freezeRotationY = false, m_freezeRotationZ = false;

  // State kept by the physics world.
  std::unique_ptr<btCompoundShape> m_compound;
  std::unique_ptr<btRigidBody> m_body;
  std::vector<Collider*> m_colliders;  // in the order of m_compound's children
  bool m_inWorld = false;
  Vec3 m_pendingForce{0.0f};                       // applied again in every solver tick of the step
  Vec3 m_velocityBeforeTick{0.0f};                 // for the relative velocity of contacts
  Vec3 m_writtenPosition{0.0f};                    // pose last written to the object: a differing
  Quat m_writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};  // pose means code moved it
  // Transform stamps at the last sync or write-back: while nothing moved
  // the object, a parent or a child since, there is nothing to sync.
  uint64_t m_syncedAtStamp = 0;
  uint64_t m_syncedDescendantChanges = 0;
};

}  // namespace engine
