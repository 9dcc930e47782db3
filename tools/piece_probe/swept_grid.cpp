#include "tools/piece_probe/swept_grid.h"

#include <algorithm>
#include <sstream>

#include "engine/input/input.h"
#include "engine/physics/collider_group.h"
#include "engine/physics/rigid_body.h"
#include "engine/store/settings.h"
#include "game/core/ball.h"
#include "game/progress/brawn_manager.h"
#include "tools/piece_probe/overlap_probe.h"

namespace pieceprobe {
namespace {

constexpr float kBallZ = -1.75f;  // the ball's line, as in the game scene
// The ball's half-width seen from the tower's axis is 8.2 degrees: a piece's
// edge this far from the ball's line is just clear of it.
constexpr float kClearDegrees = 8.3f;
// How far the turn carries the ball's line into the piece (a 30 degree one).
constexpr float kIntoDegrees = 12.0f;
constexpr float kAfterTurn = 0.6f;  // seconds watched once the turn has stopped

struct Case {
  float degreesPerSecond;
  float side;  // +1: the piece comes from larger angles
  float height;
  float verticalSpeed;
  float phase;  // share of a frame's turn already made when the edge starts
};

struct CaseResult {
  Verdict verdict;
  bool bounced = false;
};

CaseResult Play(const Case& c) {
  engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
  BrawnManager::ResetInstance();
  engine::Input::Reset();
  CaseResult result;
  {
    engine::Runtime runtime;
    engine::SceneObject* ballObject = engine::Resources::Instantiate("Game/Ball");
    ballObject->GetTransform().SetPosition({0.0f, c.height, kBallZ});
    auto* ball = ballObject->GetComponent<Velt::Core::Ball>();
    engine::SceneObject* tower = engine::CreateObject("Tower");
    tower->AddComponent<engine::ColliderGroup>();
    auto* steps = tower->AddComponent<StepCount>();
    engine::SceneObject* ring = engine::CreateObject("Ring", tower);
    // Yaw 90 puts a piece's middle under the ball; its edge starts just clear.
    const float startPast = kClearDegrees + c.phase * c.degreesPerSecond * kFrameSeconds;
    const float yaw = 90.0f + c.side * (15.0f + startPast);
    engine::Resources::Instantiate("Game/Pieces/Safe", ring, [yaw](engine::SceneObject& piece) {
      piece.GetTransform().SetLocalRotation(engine::QuatFromEuler({0.0f, yaw, 0.0f}));
    });
    runtime.Step(0.0f);
    ball->_rb->SetVelocity({0.0f, c.verticalSpeed, 0.0f});
    const float turnSeconds = (startPast + kIntoDegrees) / c.degreesPerSecond;
    OverlapProbe probe;
    for (float t = 0.0f; t < turnSeconds + kAfterTurn; t += kFrameSeconds) {
      const float turned = c.degreesPerSecond * std::min(t + kFrameSeconds, turnSeconds);
      tower->GetTransform().SetRotation(engine::QuatFromEuler({0.0f, -c.side * turned, 0.0f}));
      const int before = steps->steps;
      runtime.Step(kFrameSeconds);
      if (ball->_rb->Velocity().y > 0.9f * ball->_bouncePower) result.bounced = true;
      if (steps->steps != before) probe.See(ballObject->GetTransform().Position(), kBallRadius);
    }
    result.verdict = probe.Result();
  }
  engine::Input::Reset();
  engine::InstallSettings(nullptr);
  return result;
}

}  // namespace

GridCount RunSweptGrid() {
  GridCount count;
  for (const float rate : {20.0f, 45.0f, 90.0f, 180.0f, 360.0f, 720.0f})
    for (const float side : {1.0f, -1.0f})
      for (int h = 0; h < 24; ++h)
        for (const float speed : {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f})
          for (int phase = 0; phase < 10; ++phase) {
            // From the ball's top just under the piece (-0.45) to its centre
            // 0.25 above resting on it (0.45).
            const float height = -0.45f + 1.15f * static_cast<float>(h) / 23.0f;
            const CaseResult r = Play({rate, side, height, speed, static_cast<float>(phase) / 10.0f});
            ++count.runs;
            count.sank += r.verdict.sank;
            count.fellThrough += r.verdict.fellThrough;
            count.centreInside += r.verdict.centreInside;
            count.bounced += r.bounced;
          }
  return count;
}

std::string FormatGrid(const GridCount& c) {
  std::ostringstream out;
  out << "swept pieces: " << c.runs << " runs, sank into the piece " << c.sank << ", fell through it " << c.fellThrough
      << ", centre inside it " << c.centreInside << ", bounced " << c.bounced;
  return out.str();
}

}  // namespace pieceprobe
