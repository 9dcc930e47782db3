#include "engine/physics/rigid_body.h"

#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/log.h"
#include "engine/runtime/scene_object.h"

namespace engine {

namespace {
btVector3 FreeAxes(glm::bvec3 frozen) {
  return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

// Bullet scales velocity by (1 - damping) per second; drag d asks for e^-d.
float DampingForDrag(float drag) { return 1.0f - std::exp(-drag); }

void CheckNotNegative(float& value, const char* name, const std::string& owner) {
  if (std::isfinite(value) && value >= 0.0f) return;
  LogWarning("physics", "RigidBody on '" + owner + "': " + name + " " + std::to_string(value) +
                            " is not a non-negative number; using 0");
  value = 0.0f;
}
}  // namespace

// With Bullet's tree over its children, so that against a ColliderGroup's
// compound Bullet pairs up the two trees and does not walk every one of the
// group's children each tick.
RigidBody::RigidBody() : m_compound(std::make_unique<btCompoundShape>(true)) {
  btRigidBody::btRigidBodyConstructionInfo info(m_mass, nullptr, m_compound.get());
  m_body = std::make_unique<btRigidBody>(info);
  m_body->setUserPointer(this);
  m_body->setUserIndex(static_cast<int>(CollisionOwner::Body));
  // Never sleep: scenery is moved by setting its transform, which wakes
  // nothing, so a sleeping ball would hang in the air over a turned-away piece.
  m_body->setActivationState(DISABLE_DEACTIVATION);
  // No gyroscopic term: a thrown piece keeps spinning about the axis it was
  // given, and each body's tick is a good deal cheaper without it.
  m_body->setFlags((m_body->getFlags() | BT_DISABLE_WORLD_GRAVITY) & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
}

RigidBody::~RigidBody() = default;

void RigidBody::Describe(TypeBuilder<RigidBody>& t) {
  t.Field("mass", &RigidBody::m_mass)
      .Field("useGravity", &RigidBody::m_useGravity)
      .Field("isKinematic", &RigidBody::m_isKinematic)
      .Field("isDebris", &RigidBody::m_isDebris)
      .Field("drag", &RigidBody::m_drag)
      .Field("angularDrag", &RigidBody::m_angularDrag)
      .Field("friction", &RigidBody::m_friction)
      .Field("bounciness", &RigidBody::m_bounciness)
      .Field("freezePositionX", &RigidBody::m_freezePositionX)
      .Field("freezePositionY", &RigidBody::m_freezePositionY)
      .Field("freezePositionZ", &RigidBody::m_freezePositionZ)
      .Field("freezeRotationX", &RigidBody::m_freezeRotationX)
      .Field("freezeRotationY", &RigidBody::m_freezeRotationY)
      .Field("freezeRotationZ", &RigidBody::m_freezeRotationZ);
}

// [SECTION] Settings

void RigidBody::SetMass(float mass) {
  m_mass = mass;
  RefreshInWorld();
}

void RigidBody::SetKinematic(bool kinematic) {
  if (m_isKinematic == kinematic) return;
  m_isKinematic = kinematic;
  m_body->setLinearVelocity(btVector3(0, 0, 0));
  m_body->setAngularVelocity(btVector3(0, 0, 0));
  m_pendingForce = Vec3(0.0f);
  RefreshInWorld();
}

void RigidBody::SetDebris(bool debris) {
  m_isDebris = debris;
  RefreshInWorld();
}

void RigidBody::SetUseGravity(bool useGravity) {
  m_useGravity = useGravity;
  RefreshInWorld();
}

void RigidBody::SetDrag(float drag) {
  m_drag = drag;
  RefreshInWorld();
}

void RigidBody::SetAngularDrag(float drag) {
  m_angularDrag = drag;
  RefreshInWorld();
}

void RigidBody::SetFriction(float friction) {
  m_friction = friction;
  RefreshInWorld();
}

void RigidBody::SetBounciness(float bounciness) {
  m_bounciness = bounciness;
  RefreshInWorld();
}

void RigidBody::SetFreezePosition(glm::bvec3 axes) {
  m_freezePositionX = axes.x, m_freezePositionY = axes.y, m_freezePositionZ = axes.z;
  m_body->setLinearFactor(FreeAxes(axes));
  SetVelocity(Velocity());  // drops the part along the newly frozen axes
  RefreshInWorld();
}

void RigidBody::SetFreezeRotation(glm::bvec3 axes) {
  m_freezeRotationX = axes.x, m_freezeRotationY = axes.y, m_freezeRotationZ = axes.z;
  m_body->setAngularFactor(FreeAxes(axes));
  SetAngularVelocity(AngularVelocity());
  RefreshInWorld();
}

void RigidBody::RefreshInWorld() {
  if (m_inWorld) PhysicsWorld::Current().RefreshBody(*this);
}

void RigidBody::CheckFields() {
  const std::string& owner = Owner().Name();
  if (!std::isfinite(m_mass) || m_mass <= 0.0f) {
    LogWarning("physics", "RigidBody on '" + owner + "': mass " + std::to_string(m_mass) + " is not positive; using 1");
    m_mass = 1.0f;
  }
  CheckNotNegative(m_drag, "drag", owner);
  CheckNotNegative(m_angularDrag, "angular drag", owner);
  CheckNotNegative(m_friction, "friction", owner);
  CheckNotNegative(m_bounciness, "bounciness", owner);
}

void RigidBody::ApplySettings(const Vec3& worldGravity) {
  CheckFields();
  btRigidBody& body = *m_body;
  const int flags = body.getCollisionFlags();
  body.setCollisionFlags(m_isKinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                                       : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  if (m_isKinematic) {
    body.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    // The compound's own estimate is its bounding box's; one collider gives
    // its exact shape's, which keeps a ball rolling like a ball.
    if (m_colliders.size() == 1) m_compound->getChildShape(0)->calculateLocalInertia(m_mass, inertia);
    else if (!m_colliders.empty()) m_compound->calculateLocalInertia(m_mass, inertia);
    else inertia.setValue(0.1f * m_mass, 0.1f * m_mass, 0.1f * m_mass);
    body.setMassProps(m_mass, inertia);
  }
  body.setLinearFactor(FreeAxes(FreezePosition()));
  body.setAngularFactor(FreeAxes(FreezeRotation()));
  body.setDamping(DampingForDrag(m_drag), DampingForDrag(m_angularDrag));
  body.setFriction(m_friction);
  body.setRestitution(m_bounciness);
  body.setGravity(m_useGravity && !m_isKinematic ? ToBullet(worldGravity) : btVector3(0, 0, 0));
  body.updateInertiaTensor();

  // Continuous detection against tunnelling: a body that moves more than
  // its own thinnest half-size in a tick is swept instead of jumped.
  float thinnest = 0.0f;
  if (!m_colliders.empty()) {
    btVector3 low, high;
    m_compound->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    thinnest = std::min({half.x(), half.y(), half.z()});
  }
  body.setCcdMotionThreshold(m_isKinematic ? 0.0f : thinnest);
  body.setCcdSweptSphereRadius(0.9f * thinnest);
}

// [SECTION] Motion

Vec3 RigidBody::Velocity() const { return FromBullet(m_body->getLinearVelocity()); }

void RigidBody::SetVelocity(const Vec3& velocity) {
  m_body->setLinearVelocity(ToBullet(velocity) * m_body->getLinearFactor());
}

Vec3 RigidBody::AngularVelocity() const { return FromBullet(m_body->getAngularVelocity()); }

void RigidBody::SetAngularVelocity(const Vec3& radiansPerSecond) {
  m_body->setAngularVelocity(ToBullet(radiansPerSecond) * m_body->getAngularFactor());
}

void RigidBody::AddForce(const Vec3& force) {
  if (!m_isKinematic) m_pendingForce += force;
}

void RigidBody::ApplyPendingForces() {
  if (m_pendingForce != Vec3(0.0f)) m_body->applyCentralForce(ToBullet(m_pendingForce));
}

void RigidBody::AddImpulse(const Vec3& impulse) {
  if (!m_isKinematic) m_body->applyCentralImpulse(ToBullet(impulse));
}

void RigidBody::AddRelativeImpulse(const Vec3& impulse) {
  AddImpulse(FromBullet(m_body->getWorldTransform().getBasis() * ToBullet(impulse)));
}

void RigidBody::AddTorqueImpulse(const Vec3& impulse) {
  if (!m_isKinematic) m_body->applyTorqueImpulse(ToBullet(impulse));
}

void RigidBody::AddRelativeTorqueImpulse(const Vec3& impulse) {
  AddTorqueImpulse(FromBullet(m_body->getWorldTransform().getBasis() * ToBullet(impulse)));
}

// [SECTION] World membership

void RigidBody::OnEnable() { PhysicsWorld::Current().AddBody(*this); }

void RigidBody::OnDisable() {
  if (m_inWorld) PhysicsWorld::Current().RemoveBody(*this);
}

ENGINE_REGISTER_COMPONENT(RigidBody)

}  // namespace engine
