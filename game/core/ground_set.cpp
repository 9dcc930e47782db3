/*
 * Takes one ring from standing to broken. Each frame it compares its height with the player's and
 * breaks once it is far enough above; a caller can break it sooner through DestroyPiece. Until
 * then trigger events feed a count of zones per object, and a player's fresh entry lowers the
 * points. Both ways of breaking meet in DestroyPiece, which throws the pieces, starts the effects
 * and reports the points left.
 */
#include "game/core/ground_set.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/audio/game_buzz.h"
#include "game/audio/game_sound.h"

namespace Velt::Core {

void GroundSet::Describe(engine::TypeBuilder<GroundSet>& t) {
  t.Field("_targetOffset", &GroundSet::_targetOffset)
      .Field("_forcePower", &GroundSet::_forcePower)
      .Field("_torquePower", &GroundSet::_torquePower)
      .Field("_destroyCountdown", &GroundSet::_destroyCountdown)
      .Field("_maxScore", &GroundSet::_maxScore)
      .Field("_breakBurst", &GroundSet::_breakBurst);
}

void GroundSet::OnCreate() { _target = engine::Runtime::Current().FindWithTag("Player"); }

void GroundSet::OnUpdate() {
  if (_isDestroyed || !_target) return;
  // With the default offset of 2, a ring at height 10 breaks once the player is below 8.
  if (GetTransform().Position().y > _target->GetTransform().Position().y + _targetOffset) {
    _isDestroyed = true;
    DestroyPiece(nullptr);
  }
}

std::vector<GroundSet::Inside>::iterator GroundSet::InsideEntryOf(const engine::SceneObject* other) {
  return std::ranges::find_if(m_inside, [other](const Inside& i) { return i.object.Get() == other; });
}

void GroundSet::ZoneEntered(const engine::TriggerContact& contact) {
  engine::SceneObject* other = contact.other.Get();
  if (!other) return;
  // ZoneLeft returns early when the object is gone, so entries of destroyed objects have to be
  // dropped here.
  std::erase_if(m_inside, [](const Inside& i) { return !i.object; });
  const auto it = InsideEntryOf(other);
  if (it != m_inside.end()) {
    // Crossing from one zone into an overlapping one counts 1, 2, then 1 again on leaving the
    // first, so the entry survives and no point is lost.
    ++it->zones;
    return;
  }
  m_inside.push_back({other, 1});
  CountEntry(contact);
}

void GroundSet::ZoneLeft(const engine::TriggerContact& contact) {
  engine::SceneObject* other = contact.other.Get();
  if (!other) return;
  const auto it = InsideEntryOf(other);
  if (it != m_inside.end() && --it->zones == 0) m_inside.erase(it);
}

void GroundSet::CountEntry(const engine::TriggerContact& contact) {
  engine::SceneObject* other = contact.other.Get();
  // The points stop at 1: starting from 4, entries give 3, 2, 1 and then cost nothing more.
  if (other && other->CompareTag("Player") && _maxScore > 1) --_maxScore;
}

void GroundSet::DestroyPiece(const engine::MaterialRef& targetMat) {
  // This flag makes a second call do nothing, whichever way the first came; _isDestroyed only
  // stops OnUpdate from asking again. BallShadow reads _isDestroy to pass over broken rings.
  if (_isDestroy) return;
  _isDestroy = true;
  const engine::Color juice = JuiceColour();
  // Without its parent the broken ring no longer follows the tower's turning.
  Owner().SetParent(nullptr, true);
  const std::vector<engine::SceneObject*> pieces = Owner().Children();
  for (engine::SceneObject* piece : pieces) {
    // The zones over the pieces are the standing ring's trigger volume; on
    // thrown pieces they would only cost collision tests against the tower.
    for (engine::Collider* collider : piece->GetComponents<engine::Collider>())
      if (collider->IsTrigger()) collider->SetEnabled(false);
    auto* body = piece->AddComponent<engine::RigidBody>();
    body->SetDebris(true);
    body->AddRelativeImpulse(_forcePower);
    body->AddRelativeTorqueImpulse(_torquePower);
    if (targetMat)
      if (auto* renderer = piece->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(targetMat);
  }
  Burst(juice);
  OnPieceDestroyed.Raise(_maxScore);
  PlayGameSound("Sounds/ObjDestroy");
  PlayGameBuzz();  // a ring passed and a ring smashed alike
  engine::Destroy(&Owner(), _destroyCountdown);
}

// Tagged pieces without a renderer or material are passed over; if none has both, the default
// colour is used.
engine::Color GroundSet::JuiceColour() const {
  for (engine::SceneObject* piece : Owner().Children())
    if (piece->CompareTag("Ground"))
      if (auto* renderer = piece->GetComponent<engine::MeshRenderer>())
        if (const engine::MaterialRef& material = renderer->GetSharedMaterial()) return material->color;
  return engine::Color{};
}

// The drops are not part of the ring: they outlive its removal and stay
// where it broke.
void GroundSet::Burst(const engine::Color& juice) {
  if (!_breakBurst) return;
  engine::SceneObject* burst = _breakBurst.Instantiate();
  if (!burst) return;
  engine::Vec3 at = GetTransform().Position();
  if (_target) {
    const engine::Vec3 ball = _target->GetTransform().Position();
    // The burst takes the player's place across the ring but the ring's own height, raised by 0.2;
    // without a player it stays at the ring's position.
    at = {ball.x, at.y + 0.2f, ball.z};
  }
  burst->GetTransform().SetPosition(at);
  auto* particles = burst->GetComponent<engine::ParticleSystem>();
  if (!particles) {
    engine::Destroy(burst);
    return;
  }
  particles->GetMaterial()->color = juice;
  particles->Play();
  engine::Destroy(burst, particles->lifetime + 0.1f);
}

}  // namespace Velt::Core

ENGINE_REGISTER_TYPE(Velt::Core::GroundSet, "GroundSet")
