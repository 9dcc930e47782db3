#pragma once
// The player's ball: falls straight down the middle of the tower, bounces on
// safe pieces, smashes rings in power mode, dies on danger pieces.
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/runtime/engine.h"
#include "game/core/ball_rest_watch.h"

class GameScene;

namespace Velt::Core {

class Ball : public engine::Component {
 public:
  float _bouncePower = 0.0f;
  float _splatDuration = 2.0f;
  float _minVelocityPower = 1.0f;
  engine::TemplateRef _splat;  // a sprite object; a copy is left at every bounce
  engine::Ref<engine::ParticleSystem> _splatEffect;
  // The ball bursting into drops of its colour where it dies.
  engine::Ref<engine::ParticleSystem> _deathEffect;
  engine::Ref<engine::SceneObject> _trailFX;
  engine::Ref<engine::TrailRenderer> _trail;
  engine::Color _ballColor;
  bool _isLevelComplete = false;
  bool _onPower = false;
  bool _preventCollidingTwice = false;
  engine::Vec3 _originalScale{1.0f};
  engine::Ref<engine::RigidBody> _rb;
  engine::Ref<engine::MeshRenderer> _renderer;
  engine::MaterialRef _defaultMaterial;
  engine::Ref<GameScene> gameScene;

  static inline engine::Event<> OnPlayerDeath;

  static void Describe(engine::TypeBuilder<Ball>& t);

  // `piece` is the danger piece that was touched.
  void HitObstacle(engine::SceneObject& piece);
  void HitFinishLine();
  void Revive();
  engine::Routine ReviveRoutine();

  void Jump();
  void BallSquash(float verticalSpeed);
  // Leaves a splat on `hit` where the ball met it.
  void SpawnSplat(const engine::Vec3& point, engine::SceneObject& hit);
  void DestroyGroundSet(engine::SceneObject& piece);
  void Death();
  void SetColor();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const engine::Contact& contact) override;
  void OnContactEnd(const engine::Contact& contact) override;

 private:
  enum class SweptExit { None, OntoTop, Below };

  // A landing on the safe piece `hit`, met at `point`: smashes its ring in
  // power mode, bounces, splats, bursts and sounds once per contact.
  void Land(engine::SceneObject& hit, const engine::Vec3& point);
  // Moves the ball along its line out of the tower's safe piece `piece`
  // when it lies deeper in it than the solver settles (the turning tower
  // swept the piece into it, or a fast fall sank it in); says which way.
  SweptExit LeaveSweptPiece(engine::SceneObject& piece);
  float Radius() const;

  BallRestWatch m_restWatch;
};

}  // namespace Velt::Core
