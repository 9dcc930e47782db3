#include "game/core/ball.h"

#include <cassert>
#include <cmath>

#include "engine/physics/sphere_collider.h"
#include "engine/tween/tweens.h"
#include "game/audio/game_buzz.h"
#include "game/audio/game_sound.h"
#include "game/core/ground_set.h"
#include "game/core/ring_piece_shape.h"
#include "game/scenes/game_scene.h"

namespace Velt::Core {

void Ball::Describe(engine::TypeBuilder<Ball>& t) {
  t.Field("_bouncePower", &Ball::_bouncePower)
      .Field("_splatDuration", &Ball::_splatDuration)
      .Field("_minVelocityPower", &Ball::_minVelocityPower)
      .Field("_splat", &Ball::_splat)
      .Field("_splatEffect", &Ball::_splatEffect)
      .Field("_deathEffect", &Ball::_deathEffect)
      .Field("_trailFX", &Ball::_trailFX)
      .Field("_trail", &Ball::_trail);
}

void Ball::OnCreate() {
  _rb = GetComponent<engine::RigidBody>();
  _renderer = GetComponent<engine::MeshRenderer>();
}

// The scene's current skin gives both the ball's colour and the material that smashed pieces take
// on. Without a scene or a skin, _ballColor keeps the value it had.
void Ball::OnStart() {
  gameScene = engine::Runtime::Current().FindObjectOfType<GameScene>();
  _originalScale = GetTransform().LocalScale();
  if (gameScene) _defaultMaterial = gameScene->currentSkin;
  if (_defaultMaterial) _ballColor = _defaultMaterial->color;
  SetColor();
}

void Ball::SetColor() {
  auto tint = [this](const engine::MaterialRef& material) {
    if (material) material->color = _ballColor;
  };
  if (_renderer) tint(_renderer->GetMaterial());
  if (_splatEffect) tint(_splatEffect->GetMaterial());
  if (_deathEffect) tint(_deathEffect->GetMaterial());
  if (_trailFX)
    if (auto* particles = _trailFX->GetComponent<engine::ParticleSystem>()) tint(particles->GetMaterial());
  if (_trail) tint(_trail->GetMaterial());
}

void Ball::OnUpdate() {
  if (_isLevelComplete || !_rb) return;
  // A revived ball hangs round: the velocity its held body reports is only
  // the lift of the revive, five units in one step.
  if (_rb->IsKinematic()) {
    BallSquash(0.0f);
    return;
  }
  const engine::Vec3 v = _rb->Velocity();
  if (v.y <= -_minVelocityPower) {
    _rb->SetVelocity({0.0f, -_minVelocityPower, 0.0f});
    if (_onPower) return;
    _onPower = true;
    if (_trailFX) _trailFX->SetActive(true);
    if (_trail) _trail->Owner().SetActive(false);
  }
  BallSquash(v.y);
}

void Ball::BallSquash(float verticalSpeed) {
  // Stretched by a fortieth of its height per unit of vertical speed, taken
  // from the scale it is authored at: round at rest (the top of a bounce),
  // 1.15 times as tall leaving a bounce at 6 units per second, 1.35 times
  // at the fall-speed limit of 14.
  engine::Vec3 scale = GetTransform().LocalScale();
  scale.y = _originalScale.y * (1.0f + std::fabs(verticalSpeed / 40.0f));
  GetTransform().SetLocalScale(scale);
}

void Ball::OnPhysicsStep() {
  // A ball held still by a safe piece has landed on it, whatever the angle
  // its contact began at.
  if (_isLevelComplete || !_rb || _rb->IsKinematic()) {
    m_restWatch.Clear();
    return;
  }
  // The tower turned since the last step: a piece touched may have been swept further in.
  for (const BallRestWatch::Support& support : m_restWatch.Supports())
    if (LeaveSweptPiece(*support.piece) == SweptExit::OntoTop) Land(*support.piece, GetTransform().Position());
  if (!m_restWatch.Step(_rb->Velocity().y, engine::Time::FixedDeltaTime())) return;
  for (const BallRestWatch::Support& support : m_restWatch.Supports()) Land(*support.piece, support.point);
}

void Ball::OnContactBegin(const engine::Contact& contact) {
  if (_isLevelComplete) return;
  engine::SceneObject* hit = contact.other.Get();
  if (!hit || !hit->CompareTag("Ground") || contact.points.empty()) return;
  m_restWatch.Touch(*hit, contact.points.front().point);
  switch (LeaveSweptPiece(*hit)) {
    case SweptExit::OntoTop: Land(*hit, GetTransform().Position()); return;
    case SweptExit::Below: return;
    case SweptExit::None: break;
  }
  const engine::Vec3 normal = contact.points.front().normal;
  if (std::fabs(normal.x) >= 0.9f) return;  // a side hit
  if (normal.y < -0.1f) return;             // a hit from below
  Land(*hit, contact.points.front().point);
}

void Ball::Land(engine::SceneObject& hit, const engine::Vec3& point) {
  if (_onPower) DestroyGroundSet(hit);
  Jump();
  SpawnSplat(point, hit);
  if (_splatEffect) _splatEffect->Play();
  if (!_preventCollidingTwice) {
    _preventCollidingTwice = true;
    PlayGameSound("Sounds/BallBounce");
  }
}

// A free body would be pushed aside by a piece swept into it. The ball keeps
// to its vertical line, so the solver, which pushes along the contact's
// sideways normal, cannot move it, and it would sink through the piece. It
// leaves along its line instead, through the nearer face: up onto the top,
// where it lands, or out below. A fast landing that sank in (one step of
// the fall is up to 0.28) comes out on top the same way and bounces from
// the face. Overlap within the slack is the solver's to settle; a broken
// ring's pieces fly as bodies the solver pushes aside.
Ball::SweptExit Ball::LeaveSweptPiece(engine::SceneObject& piece) {
  // Overlap left to the solver: deeper than this, the way out up lies where
  // the contact is no side hit (its normal's x under 0.8 of the radius).
  constexpr float kSlack = 0.05f;
  if (!_rb || _rb->IsKinematic() || piece.GetComponent<engine::RigidBody>()) return SweptExit::None;
  const auto* shape = piece.GetComponent<RingPieceShape>();
  if (!shape) return SweptExit::None;
  const engine::Transform& frame = piece.GetTransform();
  const engine::Vec3 centre = GetTransform().Position();
  const engine::Vec3 local = frame.InverseTransformPoint(centre);
  const auto overlap = shape->OverlapOf(local, Radius());
  if (!overlap || overlap->depth <= kSlack) return SweptExit::None;
  const bool up = local.y >= 0.0f;
  const float y = frame.TransformPoint({local.x, up ? overlap->clearAbove : overlap->clearBelow, local.z}).y;
  GetTransform().SetPosition({centre.x, y, centre.z});
  return up ? SweptExit::OntoTop : SweptExit::Below;
}

float Ball::Radius() const {
  const auto* sphere = GetComponent<engine::SphereCollider>();
  assert(sphere && "the ball's collider is a sphere");
  return sphere->WorldRadius();
}

void Ball::OnContactEnd(const engine::Contact& contact) {
  m_restWatch.Release(contact.other);
  _onPower = false;
  _preventCollidingTwice = false;
}

void Ball::Jump() {
  if (_rb) _rb->SetVelocity({0.0f, _bouncePower, 0.0f});
}

void Ball::SpawnSplat(const engine::Vec3& point, engine::SceneObject& hit) {
  // The copy keeps the template's world rotation (lying flat) under the hit
  // piece, so it turns with the tower and falls with a smashed piece.
  engine::SceneObject* copy = _splat.Instantiate();
  if (!copy) return;
  const engine::Quat flat = copy->GetTransform().Rotation();
  copy->SetParent(&hit, false);
  const float h = hit.GetTransform().Position().y;
  copy->GetTransform().SetPosition({point.x, h + 0.18f, point.z});
  copy->GetTransform().SetRotation(flat);
  if (auto* sprite = copy->GetComponent<engine::SpriteRenderer>()) {
    sprite->color = _ballColor;  // splats wear the ball's colour
    engine::Color clear = sprite->color;
    clear.a = 0.0f;
    engine::Ref<engine::SpriteRenderer> target(sprite);
    engine::Tweens::To<engine::Color>(
        engine::Ref<engine::Object>(sprite), [target] { return target->color; },
        [target](const engine::Color& c) { target->color = c; }, clear, _splatDuration);
  }
  engine::Destroy(copy, _splatDuration);
}

// The smashed ring's pieces wear the skin's colours but not its outline:
// drawn along the ball's round edge it is a line, on a flat face turned
// edge-on it would darken the whole face.
void Ball::DestroyGroundSet(engine::SceneObject& piece) {
  engine::MaterialRef smashed = _defaultMaterial ? _defaultMaterial->Clone() : nullptr;
  if (smashed) smashed->SetColor("_Rim", {0.0f, 0.0f, 0.0f, 0.0f});
  if (engine::SceneObject* set = piece.Parent())
    if (auto* ground = set->GetComponent<GroundSet>()) ground->DestroyPiece(smashed);
  if (_trailFX) _trailFX->SetActive(false);
  if (_trail) _trail->Owner().SetActive(true);
}

void Ball::HitObstacle(engine::SceneObject& piece) {
  if (_onPower) {
    DestroyGroundSet(piece);
    Jump();
    return;
  }
  // The ball splats on the glass it dies on.
  if (!_isLevelComplete) SpawnSplat(GetTransform().Position(), piece);
  Death();
}

void Ball::Death() {
  if (_isLevelComplete) return;
  _isLevelComplete = true;
  OnPlayerDeath.Raise();
  // The death's moment: the ball is gone in a burst of its colour, the
  // phone buzzes, and the game manager holds the lost panel back a little.
  if (_splatEffect) _splatEffect->Play();
  if (_deathEffect) _deathEffect->Play();
  if (_renderer) _renderer->SetEnabled(false);
  if (_rb) _rb->SetKinematic(true);
  PlayGameSound("Sounds/BallBounce");
  PlayGameBuzz();
}

void Ball::HitFinishLine() {
  _isLevelComplete = true;
  GetTransform().SetLocalScale(_originalScale);
}

void Ball::Revive() { StartRoutine(ReviveRoutine()); }

// Lifts the ball by 5 and shows it at once, but leaves it kinematic for one second before it can
// fall. It comes back in power mode, so the next ring it hits breaks even if the piece is a danger
// piece.
engine::Routine Ball::ReviveRoutine() {
  if (_trail) _trail->Owner().SetActive(false);
  GetTransform().Translate({0.0f, 5.0f, 0.0f});
  _isLevelComplete = false;
  if (_renderer) _renderer->SetEnabled(true);
  co_await engine::WaitSeconds(1.0f);
  if (_rb) _rb->SetKinematic(false);
  _onPower = true;
  if (_trailFX) _trailFX->SetActive(true);
}

}  // namespace Velt::Core

ENGINE_REGISTER_TYPE(Velt::Core::Ball, "Ball")
