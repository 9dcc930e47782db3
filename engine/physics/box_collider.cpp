#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/physics/bullet_math.h"
#include "engine/runtime/log.h"

namespace engine {

namespace {
// Bullet keeps a box's margin inside its extents; a thin box gets a thinner
// margin so its inner core never turns inside out.
constexpr float kBoxMargin = 0.04f;
}  // namespace

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
  DescribeCollider(t);
  t.Field("size", &BoxCollider::m_size);
}

void BoxCollider::SetSize(const Vec3& size) {
  m_size = size;
  RefreshShape();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape() const {
  const Vec3 half = glm::abs(m_size) * 0.5f;
  if (!std::isfinite(half.x + half.y + half.z) || glm::any(glm::lessThanEqual(half, Vec3(0.0f)))) {
    LogWarning("physics", Label() + ": size (" + std::to_string(m_size.x) + ", " + std::to_string(m_size.y) + ", " +
                              std::to_string(m_size.z) + ") has no volume; the collider takes no part in collisions");
    return nullptr;
  }
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  box->setMargin(std::min(kBoxMargin, 0.25f * std::min({half.x, half.y, half.z})));
  return box;
}

ENGINE_REGISTER_COMPONENT(BoxCollider)

}  // namespace engine
