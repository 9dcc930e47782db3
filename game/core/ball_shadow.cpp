#include "game/core/ball_shadow.h"

#include <algorithm>
#include <cmath>

#include "game/core/ground_set.h"
#include "game/core/ring_piece_shape.h"

namespace Velt::Core {
namespace {

float WrapDegrees(float degrees) {
  float w = std::fmod(degrees + 180.0f, 360.0f);
  if (w < 0.0f) w += 360.0f;
  return w - 180.0f;
}

// The angle about the tower's axis of a horizontal direction (rotation about +Y turns +X).
float AngleOf(const engine::Vec3& direction) { return glm::degrees(std::atan2(-direction.z, direction.x)); }

bool Covers(const engine::SceneObject& piece, const RingPieceShape& shape, float angle, float radius) {
  if (radius < shape.innerRadius || radius > shape.outerRadius) return false;
  const float middle = AngleOf(piece.GetTransform().Rotation() * engine::Vec3(1, 0, 0));
  return std::fabs(WrapDegrees(angle - middle)) <= shape.sweep * 0.5f;
}

}  // namespace

void BallShadow::Describe(engine::TypeBuilder<BallShadow>& t) {
  t.Field("_ball", &BallShadow::_ball)
      .Field("_tower", &BallShadow::_tower)
      .Field("_darkness", &BallShadow::_darkness)
      .Field("_fadeDistance", &BallShadow::_fadeDistance)
      .Field("_size", &BallShadow::_size);
}

void BallShadow::OnCreate() { m_sprite = GetComponent<engine::SpriteRenderer>(); }

// Rings stand in the tower top first; the first one below the ball with a
// piece under its line is where the ball lands.
engine::SceneObject* BallShadow::FindPieceBelow(const engine::Vec3& point, float& top) {
  if (!_tower) return nullptr;
  const float angle = AngleOf(point);
  const float radius = std::hypot(point.x, point.z);
  for (engine::SceneObject* ring : _tower->Children()) {
    if (const auto* set = ring->GetComponent<GroundSet>(); set && set->_isDestroy) continue;
    for (engine::SceneObject* piece : ring->Children()) {
      const auto* shape = piece->GetComponent<RingPieceShape>();
      if (!shape) continue;
      const float face = piece->GetTransform().Position().y + shape->thickness * 0.5f;
      if (face > point.y) break;  // this ring is above the ball
      if (!Covers(*piece, *shape, angle, radius)) continue;
      top = face;
      return piece;
    }
  }
  return nullptr;
}

void BallShadow::OnLateUpdate() {
  if (!m_sprite) return;
  Ball* ball = _ball.Get();
  const bool ballShown = ball && ball->_renderer && ball->_renderer->IsVisible();
  // Under the ball as drawn, which lags its physics steps a little.
  const engine::Vec3 at = ballShown ? engine::DrawnFrame::Now().Position(ball->Owner()) : engine::Vec3(0.0f);
  float top = 0.0f;
  engine::SceneObject* piece = ballShown ? FindPieceBelow(at, top) : nullptr;
  m_piece = piece;
  m_sprite->SetEnabled(piece != nullptr);
  if (!piece) return;
  const float height = std::max(at.y - top, 0.0f);
  const float closeness = 1.0f / (1.0f + 2.0f * height / _fadeDistance);  // 1 touching, a third at the fade distance
  GetTransform().SetPosition({at.x, top + 0.012f, at.z});
  m_sprite->size = engine::Vec2(_size * (0.6f + 0.4f * closeness));
  m_sprite->color = {0.0f, 0.0f, 0.0f, _darkness * closeness};
}

}  // namespace Velt::Core

ENGINE_REGISTER_TYPE(Velt::Core::BallShadow, "BallShadow")
