#pragma once
// A soft dark blob on the ring piece the ball will land on: straight below
// the ball as drawn (engine/runtime/fixed_step_poses.h), on the top face of the first standing piece under its line
// (read from the rings under `_tower` and their pieces' shapes, no physics
// query),
// darker and larger the closer the ball is. Hidden over an open drop and
// while the ball is hidden. Sits on a scene object with a SpriteRenderer
// (a disc when it has no sprite) that lies flat.
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "game/core/ball.h"

namespace Velt::Core {

class BallShadow : public engine::Component {
 public:
  engine::Ref<Ball> _ball;
  engine::Ref<engine::SceneObject> _tower;  // the rings are its children, top first
  float _darkness = 0.32f;                  // alpha of the blob when the ball touches the piece
  float _fadeDistance = 4.0f;               // height above the piece at which the blob has faded to a third
  float _size = 0.75f;                      // across, in world units, when the ball touches the piece

  // The piece the blob lies on this frame; null when hidden.
  engine::SceneObject* PieceBelow() const { return m_piece.Get(); }

  static void Describe(engine::TypeBuilder<BallShadow>& t);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  // The first standing piece straight below `point`, and the height of its top face.
  engine::SceneObject* FindPieceBelow(const engine::Vec3& point, float& top);

  engine::Ref<engine::SpriteRenderer> m_sprite;
  engine::Ref<engine::SceneObject> m_piece;
};

}  // namespace Velt::Core
