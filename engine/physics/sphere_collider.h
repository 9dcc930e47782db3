#pragma once
// A sphere. It stays round under non-uniform scale: the radius takes the
// largest of the object's scale axes.
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& t);

  float Radius() const { return m_radius; }
  void SetRadius(float radius);
  // The radius the world collides with: scaled as the shape is.
  float WorldRadius() const;

 protected:
  std::unique_ptr<btCollisionShape> BuildShape() const override;
  Vec3 ShapeScaling(const Vec3& worldScale) const override;

 private:
  float m_radius = 0.5f;
};

}  // namespace engine
