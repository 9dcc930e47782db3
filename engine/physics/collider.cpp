/*
 * Registers a collider with the physics world on enable and takes it out on disable. A changed
 * setting removes and adds it again, so the world builds a new shape and places it afresh.
 * ReadScenePose gives the world the pose to place it at.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/scene_object.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
  if (m_isTrigger == trigger) return;
  m_isTrigger = trigger;
  RefreshShape();
}

void Collider::SetCenter(const Vec3& center) {
  m_center = center;
  RefreshShape();
}

void Collider::SetFollowScale(bool follow) {
  m_followScale = follow;
  RefreshShape();
}

void Collider::OnCreate() { m_sequence = PhysicsWorld::Current().NextSequence(); }

void Collider::OnEnable() { PhysicsWorld::Current().AddCollider(*this); }

void Collider::OnDisable() {
  if (m_inWorld) PhysicsWorld::Current().RemoveCollider(*this);
}

Vec3 Collider::ShapeScaling(const Vec3& worldScale) const { return glm::abs(worldScale); }

void Collider::RefreshShape() {
  // Outside the world the value just waits for AddCollider.
  if (!m_inWorld) return;
  PhysicsWorld& world = PhysicsWorld::Current();
  world.RemoveCollider(*this);
  world.AddCollider(*this);
}

std::string Collider::Label() const { return Type().name + " on '" + Owner().Name() + "'"; }

Collider::ScenePose Collider::ReadScenePose() const {
  const Transform& t = GetTransform();
  ScenePose pose;
  pose.rotation = t.Rotation();
  const Vec3 worldScale = m_followScale ? t.LossyScale() : Vec3(1.0f);
  // Scale 2 and centre (0, 1, 0) put the shape 2 units along the object's own y axis.
  pose.position = t.Position() + pose.rotation * (worldScale * m_center);
  pose.scaling = ShapeScaling(worldScale);
  return pose;
}

}  // namespace engine
