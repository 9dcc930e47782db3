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

  // Bullet finds a hull's bounds by searching it for its furthest point in
  // six directions, and again at every scaling: the two searches were a
  // third of placing a tower's pieces. The furthest point along an axis is
  // the one with the largest scaled coordinate, so one pass over the scaled
  // points gives the same numbers.
  void setLocalScaling(const btVector3& scaling) override {
    m_localScaling = scaling;
    UpdateBounds();
  }

  void UpdateBounds() {
    btVector3 min = getScaledPoint(0);
    btVector3 max = min;
    for (int i = 1; i < getNumPoints(); ++i) {
      const btVector3 p = getScaledPoint(i);
      min.setMin(p);
      max.setMax(p);
    }
    const btVector3 margin(getMargin(), getMargin(), getMargin());
    setCachedLocalAabb(min - margin, max + margin);
  }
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
  hull->UpdateBounds();
  return hull;
}

ENGINE_REGISTER_COMPONENT(MeshCollider)

}  // namespace engine
