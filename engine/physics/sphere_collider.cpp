/*
 * Builds a Bullet sphere from a radius and answers how large that sphere is in the world. The
 * shape is made at the plain radius; scale enters only through ShapeScaling.
 */
#include "engine/physics/sphere_collider.h"

#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/runtime/log.h"

namespace engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
  DescribeCollider(t);
  t.Field("radius", &SphereCollider::m_radius);
}

void SphereCollider::SetRadius(float radius) {
  m_radius = radius;
  RefreshShape();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape() const {
  // NaN fails every comparison, so the sign test alone would let it through.
  if (!std::isfinite(m_radius) || m_radius <= 0.0f) {
    LogWarning("physics", Label() + ": radius " + std::to_string(m_radius) +
                              " is not a positive size; the collider takes no part in collisions");
    return nullptr;
  }
  return std::make_unique<btSphereShape>(m_radius);
}

float SphereCollider::WorldRadius() const {
  return FollowsScale() ? m_radius * ShapeScaling(GetTransform().LossyScale()).x : m_radius;
}

Vec3 SphereCollider::ShapeScaling(const Vec3& worldScale) const {
  // A mirrored axis counts by its size: scale (1, -3, 2) gives 3 on each axis, so radius 0.5
  // becomes 1.5.
  const Vec3 a = glm::abs(worldScale);
  return Vec3(std::max({a.x, a.y, a.z}));
}

ENGINE_REGISTER_COMPONENT(SphereCollider)

}  // namespace engine
