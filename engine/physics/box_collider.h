#pragma once
// An axis-aligned box in the object's own frame.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& t);

  const Vec3& Size() const { return m_size; }
  void SetSize(const Vec3& size);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape() const override;

 private:
  Vec3 m_size{1.0f};
};

}  // namespace engine
