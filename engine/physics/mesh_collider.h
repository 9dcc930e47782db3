#pragma once
// The convex hull of a list of points, in the object's own frame: authored
// in a template, or set from code with a generated mesh.
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<MeshCollider>& t);

  const std::vector<Vec3>& Points() const { return m_points; }
  void SetPoints(std::vector<Vec3> points);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape() const override;

 private:
  std::vector<Vec3> m_points;
};

}  // namespace engine
