#include "physics/mesh_collider.h"

#include <cmath>

#include "physics/bullet_math.h"
#include "runtime/log.h"

namespace engine {
namespace {
// Room for every point up front: pushed one by one, the array grew five
// times for a ring piece's 16 points, and a tower has 600 pieces.
class Hull : public btConvexHullShape {
 public:
  explicit Hull(size_t points) { m_unscaledPoints.reserve(static_cast<int>(points)); }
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
  auto hull = std::make_unique<Hull>(m_points.size());
  size_t dropped = 0;
  for (const Vec3& p : m_points) {
    if (std::isfinite(p.x + p.y + p.z)) hull->addPoint(ToBullet(p), false);
    else ++dropped;
  }
  if (dropped > 0)
    LogWarning("physics", Label() + ": " + std::to_string(dropped) + " points are not finite numbers and were left out");
  if (hull->getNumPoints() == 0) {
    LogWarning("physics", Label() + ": no points; the collider takes no part in collisions");
    return nullptr;
  }
  // Bullet grows a hull by its margin (0.04 by default); the authored points
  // are the surface the game expects the ball to land on.
  hull->setMargin(0.0f);
  hull->recalcLocalAabb();
  return hull;
}

ENGINE_REGISTER_COMPONENT(MeshCollider)

}  // namespace engine
