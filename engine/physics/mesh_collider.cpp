#include "engine/physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>

#include <memory>
#include <utility>

#include "engine/physics/bullet_math.h"
#include "engine/physics/hull_points.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {
// A hull over shared points (Bullet reads them in place and never writes
// them), with its own scaling and bounds.
class Hull : public btConvexPointCloudShape {
 public:
  explicit Hull(std::shared_ptr<const HullPoints> shared)
      : btConvexPointCloudShape(const_cast<btVector3*>(&shared->points[0]), shared->points.size(), btVector3(1, 1, 1),
                                false),
        m_shared(std::move(shared)) {
    // Bullet grows a hull by its margin (0.04 by default); the authored
    // points are the surface the game expects the ball to land on.
    setMargin(0.0f);
    setCachedLocalAabb(m_shared->low, m_shared->high);
  }

  // Bullet finds a hull's bounds by searching it for its furthest point in
  // six directions; the furthest point along an axis is the one with the
  // largest scaled coordinate, so one pass over the scaled points gives the
  // same numbers.
  void setLocalScaling(const btVector3& scaling) override {
    m_localScaling = scaling;
    btVector3 min = getScaledPoint(0);
    btVector3 max = min;
    for (int i = 1; i < getNumPoints(); ++i) {
      const btVector3 p = getScaledPoint(i);
      min.setMin(p);
      max.setMax(p);
    }
    setCachedLocalAabb(min, max);
  }

 private:
  std::shared_ptr<const HullPoints> m_shared;
};
}  // namespace

void MeshCollider::Describe(TypeBuilder<MeshCollider>& t) {
  DescribeCollider(t);
  t.Field("points", &MeshCollider::m_points);
}

void MeshCollider::SetPoints(std::vector<Vec3> points) {
  m_points = std::move(points);
  RefreshShape();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape() const {
  std::shared_ptr<const HullPoints> shared = SharedHullPoints(m_points);
  if (shared->dropped > 0)
    LogWarning("physics",
               Label() + ": " + std::to_string(shared->dropped) + " points are not finite numbers and were left out");
  if (shared->points.size() == 0) {
    LogWarning("physics", Label() + ": no points; the collider takes no part in collisions");
    return nullptr;
  }
  return std::make_unique<Hull>(std::move(shared));
}

ENGINE_REGISTER_COMPONENT(MeshCollider)

}  // namespace engine
