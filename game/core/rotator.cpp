/*
 * Builds a tower under its own object and turns it with the player's drag. OnStart seeds the
 * random stream if a run seed is set, then GenerateLevel clears the children, picks the tier for
 * the level, spawns the rows and the pillar, and announces where the finish lies. The drag runs
 * through TouchPressed, TouchHold and TouchRelease: _angle holds the committed turn, _deltaAngle
 * the turn shown, and _startX the point that moves are measured from. A player's death switches
 * all three off through _rotatorInputEnabled.
 */
#include "game/core/rotator.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "game/core/ball.h"
#include "game/core/tower_seed.h"
#include "game/progress/brawn_manager.h"

namespace Velt::Core {

void Rotator::Describe(engine::TypeBuilder<Rotator>& t) {
  t.Field("_rotatorSpeed", &Rotator::_rotatorSpeed)
      .Field("_startSet", &Rotator::_startSet)
      .Field("_finishSet", &Rotator::_finishSet)
      .Field("_pilar", &Rotator::_pilar)
      .Field("_obsData", &Rotator::_obsData)
      .Field("_obstacleCount", &Rotator::_obstacleCount)
      .Field("_spaceBetweenObstacle", &Rotator::_spaceBetweenObstacle)
      .Field("_data", &Rotator::_data);
}

// [SECTION] Generation

void Rotator::OnCreate() { _mainCam = engine::Camera::Main(); }

void Rotator::OnStart() {
  // Must come before the material and the rows are picked: both draw from the seeded stream, so a
  // draw moved ahead of it would no longer be fixed by seed and level.
  if (const auto runSeed = TowerSeed::Get())
    engine::Random::Seed(TowerSeed::ForLevel(*runSeed, BrawnManager::Instance().tempLevelId));
  if (_data) _data->SetRandomSelectedMaterial();
  GenerateLevel();
}

void Rotator::GenerateLevel() {
  // The order matters: CalculateDifficulty sets the _obstacleCount that both spawners read, and
  // SpawnObstacle sets the _finishPosition that the event sends. Reset comes first because it
  // destroys every child, new rows included.
  Reset();
  CalculateDifficulty();
  SpawnObstacle();
  SpawnPilar();
  OnFinishPositionCalculated.Raise(_finishPosition);
}

void Rotator::Reset() {
  // Works on a copy of the list, since destroying children at once can change the owner's own list
  // during the loop.
  const std::vector<engine::SceneObject*> children = Owner().Children();
  for (engine::SceneObject* child : children) engine::Runtime::Current().DestroyImmediate(child);
}

void Rotator::CalculateDifficulty() {
  struct Tier {
    int upTo;  // highest level number of the tier
    int count;
    bool medium, hard;
  };
  // Sorted by upTo, because the first match wins. Level 7 passes 3 and 5 and stops at 10: count
  // 25, easy and medium sets. Level 41 matches nothing and keeps the default of 50 with all three
  // lists.
  static constexpr Tier kTiers[] = {
      {3, 20, false, false}, {5, 25, false, false}, {10, 25, true, false}, {20, 30, true, false}, {40, 40, true, true}};
  const int level = BrawnManager::Instance().tempLevelId;
  Tier tier{0, 50, true, true};  // 41 and above
  for (const Tier& t : kTiers) {
    if (level <= t.upTo) {
      tier = t;
      break;
    }
  }
  // Replaces any configured count, and does so before the list check, so that the finish and the
  // pillar still get the tier's depth when no rows can be placed.
  _obstacleCount = tier.count;
  if (!_obsData) {
    engine::LogError("game", "the tower has no ring-set lists; only the start and finish sets are placed");
    return;
  }
  auto append = [this](const std::vector<engine::TemplateRef>& list) {
    _obstacleList.insert(_obstacleList.end(), list.begin(), list.end());
  };
  append(_obsData->GetEasyList());
  if (tier.medium) append(_obsData->GetMediumList());
  if (tier.hard) append(_obsData->GetHardList());
}

// Each set is placed before its components are created, so that its
// colliders join the tower's group where they stay.
void Rotator::SpawnObstacle() {
  engine::SceneObject* tower = &Owner();
  const engine::Vec3 start = GetTransform().Position();
  _startSet.Instantiate(tower, [&](engine::SceneObject& set) { set.GetTransform().SetPosition(start); });
  // Slot 0 belongs to the start set and slot _obstacleCount to the finish. A count of 20 with a
  // spacing of 3 gives 19 rows from y = -3 to -57 and the finish at -60. The list is not reduced,
  // so a set can come up more than once.
  for (int i = 1; i < _obstacleCount && !_obstacleList.empty(); ++i) {
    const int k = engine::Random::Range(0, static_cast<int>(_obstacleList.size()));
    const int turn = engine::Random::Range(0, 360);
    _obstacleList[static_cast<size_t>(k)].Instantiate(tower, [&](engine::SceneObject& row) {
      row.GetTransform().SetPosition({0.0f, -static_cast<float>(i) * _spaceBetweenObstacle, 0.0f});
      row.GetTransform().SetRotation(engine::QuatFromEuler({0.0f, static_cast<float>(turn), 0.0f}));
    });
  }
  _finishPosition = {0.0f, -static_cast<float>(_obstacleCount) * _spaceBetweenObstacle, 0.0f};
  _finishSet.Instantiate(tower, [this](engine::SceneObject& set) { set.GetTransform().SetPosition(_finishPosition); });
}

void Rotator::SpawnPilar() {
  const float length = static_cast<float>(_obstacleCount) * _spaceBetweenObstacle;
  const float half = length * 0.5f;
  _pilar.Instantiate(&Owner(), [&](engine::SceneObject& pillar) {
    // For a length of 60 the centre is at y = -25 and the y scale is 35: a centred mesh two units
    // tall would reach from 10 down to the finish at -60.
    pillar.GetTransform().SetPosition({0.0f, 5.0f - half, 0.0f});
    pillar.GetTransform().SetLocalScale({1.0f, half + 5.0f, 1.0f});
  });
}

// [SECTION] Drag

void Rotator::OnEnable() { Ball::OnPlayerDeath.Subscribe(this, &Rotator::DisableRotatorInput); }

// Undoes OnEnable, so that a disabled tower no longer hears of deaths.
void Rotator::OnDisable() { Ball::OnPlayerDeath.Unsubscribe(this, &Rotator::DisableRotatorInput); }

float Rotator::PointerViewportX() const { return engine::ScreenToViewportPoint(engine::Input::PointerPosition()).x; }

void Rotator::TouchPressed() {
  if (_rotatorInputEnabled) _startX = PointerViewportX();
}

void Rotator::TouchHold() {
  if (!_rotatorInputEnabled) return;
  // Raised by the first accepted move, not by the press, and only once for this component.
  if (!_isPlaying) {
    _isPlaying = true;
    OnPlaying.Raise();
  }
  // Measured from the press, not from the last move, so rounding does not add up. With _angle 30,
  // a speed of 180 and a drag from 0.4 to 0.6, the turn shown is 30 - 0.2 x 180 = -6 degrees.
  const float x = PointerViewportX();
  _currentX = x;
  _deltaX = x - _startX;
  // Turned from this move, in this frame: the tower stays under the finger.
  _deltaAngle = _angle - _deltaX * _rotatorSpeed;
  GetTransform().SetRotation(engine::QuatFromEuler({0.0f, _deltaAngle, 0.0f}));
}

void Rotator::TouchRelease() {
  if (!_rotatorInputEnabled) return;
  // The next drag starts from this angle; without it the tower would jump back at the next move.
  _angle = _deltaAngle;
  _startX = _currentX = _deltaX = 0.0f;
}

}  // namespace Velt::Core

ENGINE_REGISTER_TYPE(Velt::Core::Rotator, "Rotator")
