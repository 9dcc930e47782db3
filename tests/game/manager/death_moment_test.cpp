// The ball's death as a player sees it, in the real game scene on the
// virtual clock: the tower stops taking drags at once, the ball bursts into
// drops of its colour, the view shakes and the phone buzzes, and only after
// that moment the lost panel comes. A revive within the moment brings the
// ball back whole with no panel over the play.
#include <gtest/gtest.h>

#include "game/core/ball.h"
#include "game/core/rotator.h"
#include "game/manager/camera_follow.h"
#include "game/manager/game_manager.h"
#include "game/panels/lost_panel.h"
#include "game/progress/brawn_manager.h"
#include "tests/support/event_log.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

using testsupport::EventLog;
using Velt::Core::Ball;

// The longest a death may hold the lost panel back.
constexpr float kMomentLimitSeconds = 0.6f;

class DeathMomentTest : public testsupport::FlowTest {
 protected:
  void PlayLevelOne() {
    BrawnManager::Instance().SetSoundValue(1.0f);  // as the audio player leaves a fresh install
    BrawnManager::Instance().tempLevelId = 1;
    Enter("GameScene");
    RunFor(1.0f);  // the ball bouncing on the top ring
  }
  Ball& TheBall() const { return *runtime.FindObjectOfType<Ball>(); }
  CameraFollow& TheCamera() const { return *runtime.FindObjectOfType<CameraFollow>(); }
  size_t Buzzes() const { return host.ParametersOf("onVibrateShort").size(); }
};

TEST_F(DeathMomentTest, TheBallBurstsTheViewShakesAndOnlyThenTheLostPanelComes) {
  PlayLevelOne();
  Ball& ball = TheBall();
  ASSERT_NE(ball._deathEffect.Get(), nullptr);
  EventLog<> deaths(Ball::OnPlayerDeath);
  const size_t buzzesBefore = Buzzes();

  ball.Death();
  // At the moment of death itself.
  EXPECT_EQ(deaths.Count(), 1u);
  EXPECT_FALSE(runtime.FindObjectOfType<Velt::Core::Rotator>()->_rotatorInputEnabled) << "drags stop at once";
  EXPECT_FALSE(ball._renderer->IsVisible()) << "the ball is gone";
  EXPECT_GT(ball._deathEffect->ParticleCount(), 20u) << "in a burst of drops";
  EXPECT_EQ(ball._deathEffect->GetSharedMaterial()->color, ball._ballColor) << "of its own colour";
  EXPECT_EQ(Buzzes(), buzzesBefore + 1) << "the phone buzzes";

  // The moment: no panel, the view shaking within its reach and settling.
  const double diedAt = runtime.Time().gameTime;
  float largestShake = 0.0f;
  while (runtime.Time().gameTime - diedAt < 0.45) {
    Frames(1);
    ASSERT_EQ(Panel<LostPanel>(), nullptr)
        << "the lost panel waits for the moment, " << runtime.Time().gameTime - diedAt << " s in";
    const float shake = glm::length(TheCamera().ShakeOffset());
    EXPECT_LE(shake, TheCamera()._shakeAmplitude + 1e-6f);
    largestShake = std::max(largestShake, shake);
  }
  EXPECT_GT(largestShake, 0.5f * TheCamera()._shakeAmplitude) << "the view shook";
  EXPECT_FALSE(TheCamera().Shaking()) << "and has come to rest";
  EXPECT_EQ(glm::length(TheCamera().ShakeOffset()), 0.0f);

  ASSERT_TRUE(FramesUntil([&] { return Panel<LostPanel>() != nullptr; }, 60));
  const double panelAt = runtime.Time().gameTime - diedAt;
  EXPECT_LE(panelAt, kMomentLimitSeconds + 1e-3) << "the moment is short";
  EXPECT_EQ(deaths.Count(), 1u);
}

// A pause inside the moment stops game time: the panel waits with the rest
// of the game and comes once play resumes.
TEST_F(DeathMomentTest, APauseInsideTheMomentHoldsThePanelBack) {
  PlayLevelOne();
  TheBall().Death();
  Frames(6);
  engine::Time::SetTimeScale(0.0f);
  RunFor(2.0f);
  EXPECT_EQ(Panel<LostPanel>(), nullptr);
  engine::Time::SetTimeScale(1.0f);
  RunFor(kMomentLimitSeconds);
  EXPECT_NE(Panel<LostPanel>(), nullptr);
}

TEST_F(DeathMomentTest, ARevivalWithinTheMomentBringsTheBallBackWholeWithNoLostPanel) {
  PlayLevelOne();
  Ball& ball = TheBall();
  ball.Death();
  RunFor(0.2f);
  const float diedAt = ball.GetTransform().Position().y;

  runtime.FindObjectOfType<Velt::Manager::GameManager>()->ContinueGameplay();
  Frames(1);
  EXPECT_TRUE(ball._renderer->IsVisible());
  EXPECT_NEAR(ball.GetTransform().LocalScale().y, ball._originalScale.y, 1e-4f) << "whole: round as it hangs";
  EXPECT_NEAR(ball.GetTransform().Position().y, diedAt + 5.0f, 1e-4f);
  RunFor(1.5f);
  EXPECT_EQ(Panel<LostPanel>(), nullptr) << "the cancelled panel never comes";
  EXPECT_TRUE(runtime.FindObjectOfType<Velt::Core::Rotator>()->_rotatorInputEnabled);
  EXPECT_FALSE(ball._rb->IsKinematic()) << "falling again";
}

}  // namespace
