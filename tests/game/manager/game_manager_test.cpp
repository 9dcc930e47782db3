// The game manager on the real game scene: the progress value against the
// announced finish, and resuming play after a death.
#include "game/manager/game_manager.h"

#include "tests/support/event_log.h"
#include "tests/support/level_fixture.h"

namespace {

using testsupport::EventLog;
using Velt::Manager::GameManager;
using Velt::Manager::ScoreHandler;

class GameManagerTest : public testsupport::LevelTest {
 protected:
  GameManager* Manager() const { return runtime.FindObjectOfType<GameManager>(); }
  // Holds the ball at height `y` and returns the progress of the next frame.
  float ProgressAt(float y, EventLog<float>& progress) {
    TheBall()->_rb->SetKinematic(true);
    engine::Vec3 at = TheBall()->GetTransform().Position();
    at.y = y;
    TheBall()->GetTransform().SetPosition(at);
    Frames(1);
    return std::get<0>(progress.entries.back());
  }
};

TEST_F(GameManagerTest, ProgressRunsFromZeroAtTheStartToOneAtTheFinish) {
  EventLog<float> progress(GameManager::OnUpdateProgressValue);
  LoadLevel(1);
  ASSERT_FALSE(progress.entries.empty());
  // Ball starts at y = 2, the finish of level 1 is at -60: 62 units (z is ignored).
  EXPECT_NEAR(Manager()->_fullDistance, 62.0f, 0.1f);
  struct Case {
    float y;
    float value;
  };
  for (const Case& c : {Case{2.0f, 0.0f}, Case{5.0f, 0.0f}, Case{-29.0f, 0.5f}, Case{-60.0f, 1.0f}}) {
    SCOPED_TRACE(c.y);
    const float value = ProgressAt(c.y, progress);
    EXPECT_NEAR(value, c.value, 0.01f);
    EXPECT_GE(value, 0.0f);
    EXPECT_LE(value, 1.0f);
  }
}

TEST_F(GameManagerTest, ContinueGameplayRevivesTheBallAndGivesTheTowerBack) {
  LoadLevel(1);
  Velt::Core::Ball* ball = TheBall();
  ball->Death();
  ASSERT_FALSE(Tower()->_rotatorInputEnabled);
  const float diedAt = ball->GetTransform().Position().y;

  Manager()->ContinueGameplay();
  EXPECT_TRUE(Tower()->_rotatorInputEnabled);
  EXPECT_NEAR(ball->GetTransform().Position().y, diedAt + 5.0f, 1e-4f);
  EXPECT_TRUE(ball->_renderer->IsVisible());
  RunFor(1.1f);
  EXPECT_FALSE(ball->_rb->IsKinematic());
  EXPECT_TRUE(ball->_onPower);
}

// The lost panel ends the run and takes its score; a revive is the same run
// going on, with the total it had and counting again.
TEST_F(GameManagerTest, ContinueGameplayTakesTheRunUpAgainWithTheTotalItHad) {
  ScoreHandler::_score = 0;
  LoadLevel(1);
  Rings().back()->DestroyPiece(nullptr);
  TheBall()->Death();
  RunFor(Manager()->_deathMomentSeconds + 0.1f);  // the lost panel opens once the death's moment is over
  EXPECT_EQ(ScoreHandler::_score, 0) << "the game over starts the score again";
  Rings().back()->DestroyPiece(nullptr);
  EXPECT_EQ(ScoreHandler::_score, 0) << "a ring breaking after the death counts nowhere";

  Manager()->ContinueGameplay();
  EXPECT_EQ(ScoreHandler::_score, 4);
  Rings().back()->DestroyPiece(nullptr);
  EXPECT_EQ(ScoreHandler::_score, 8);
  ScoreHandler::_score = 0;
}

TEST_F(GameManagerTest, ContinueGameplayWithoutABallDoesNothing) {
  LoadLevel(1);
  TheBall()->Death();
  engine::Destroy(&TheBall()->Owner());
  Frames(1);
  Manager()->ContinueGameplay();
  EXPECT_FALSE(Tower()->_rotatorInputEnabled);
}

}  // namespace
