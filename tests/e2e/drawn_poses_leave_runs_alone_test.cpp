// Drawing never changes a run: the autoplayer plays the same seeded level
// twice, each time in a fresh runtime, every frame drawn by the null
// renderer, once with the fixed-step poses blended for drawing and once
// drawn where the transforms are. The ball's physics state, the tower's turn
// and the run's summary agree frame for frame, bit for bit.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/store/settings.h"
#include "game/core/finish_set.h"
#include "game/core/ground_set.h"
#include "game/manager/score_handler.h"
#include "game/progress/brawn_manager.h"
#include "tools/autoplayer/autoplayer.h"

namespace {

struct FrameState {
  float ballY, ballVelocityY, ballScaleY;
  engine::Quat towerTurn;
  size_t objects;

  friend bool operator==(const FrameState&, const FrameState&) = default;
};

struct SeededRun {
  std::vector<FrameState> frames;
  bool finished = false, died = false;
  int ringsBroken = 0, score = 0;
  size_t particlesDrawn = 0;  // blended triangles over the run: the effects were drawn
};

SeededRun PlaySeeded(int level, bool blending) {
  engine::LogSetStderr(false);
  engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
  BrawnManager::ResetInstance();
  engine::Input::Reset();
  engine::Screen::SetSize(720, 1280);
  engine::Random::Seed(4242u + static_cast<unsigned>(level));
  SeededRun run;
  {
    engine::Runtime runtime;
    runtime.Poses().SetBlending(blending);
    runtime.Scenes().RegisterFile("GameScene", "Scenes/GameScene");
    BrawnManager::Instance().tempLevelId = level;
    runtime.Scenes().LoadScene("GameScene");
    runtime.Step(1.0f / 60.0f);
    runtime.Step(1.0f / 60.0f);
    const int scoreBefore = Velt::Manager::ScoreHandler::_score;
    const auto died = Velt::Core::Ball::OnPlayerDeath.Subscribe([&] { run.died = true; });
    const auto finished = Velt::Core::FinishSet::OnLevelComplete.Subscribe([&] { run.finished = true; });
    const auto broken = Velt::Core::GroundSet::OnPieceDestroyed.Subscribe([&](int) { ++run.ringsBroken; });
    engine::NullRenderer renderer(720, 1280);
    autoplay::Autoplayer player;
    auto* ball = runtime.FindObjectOfType<Velt::Core::Ball>();
    auto* tower = runtime.FindObjectOfType<Velt::Core::Rotator>();
    for (int frame = 0; frame < 60 * 120 && !run.finished && !run.died; ++frame) {
      player.Think();
      runtime.Step(1.0f / 60.0f);
      renderer.Render(*engine::Camera::Main());
      run.particlesDrawn += renderer.LastFrame().BlendedTriangleCount();
      const engine::Transform& t = ball->GetTransform();
      run.frames.push_back({t.Position().y, ball->_rb->Velocity().y, t.LocalScale().y, tower->GetTransform().Rotation(),
                            runtime.ObjectCount()});
    }
    Velt::Core::Ball::OnPlayerDeath.Unsubscribe(died);
    Velt::Core::FinishSet::OnLevelComplete.Unsubscribe(finished);
    Velt::Core::GroundSet::OnPieceDestroyed.Unsubscribe(broken);
    run.score = Velt::Manager::ScoreHandler::_score - scoreBefore;
  }
  engine::Input::Reset();
  engine::InstallSettings(nullptr);
  engine::Screen::SetSize(1080, 1920);
  engine::Resources::ResetSearchPaths();
  engine::LogSetStderr(true);
  return run;
}

TEST(DrawnPosesLeaveRunsAlone, TheSameSeedPlaysTheSameRunBlendedOrNot) {
  // Level 21: glass, power-mode smashes and their flying pieces.
  const SeededRun blended = PlaySeeded(21, true);
  const SeededRun plain = PlaySeeded(21, false);
  ASSERT_TRUE(blended.finished || blended.died) << "the run ends";
  EXPECT_GT(blended.ringsBroken, 10);
  EXPECT_GT(blended.particlesDrawn, 0u);
  EXPECT_EQ(blended.finished, plain.finished);
  EXPECT_EQ(blended.died, plain.died);
  EXPECT_EQ(blended.ringsBroken, plain.ringsBroken);
  EXPECT_EQ(blended.score, plain.score);
  ASSERT_EQ(blended.frames.size(), plain.frames.size());
  for (size_t i = 0; i < blended.frames.size(); ++i)
    ASSERT_TRUE(blended.frames[i] == plain.frames[i])
        << "frame " << i << ": ball at " << blended.frames[i].ballY << " blended, " << plain.frames[i].ballY << " not";
}

}  // namespace
