// The run on screen, in the real game scene on the virtual clock: the
// in-game panel's score and the pop of each break, its bar to the finish,
// and the score and best score the result panels show at the end of a run.
#include <gtest/gtest.h>

#include <vector>

#include "engine/store/settings.h"
#include "game/core/ball.h"
#include "game/core/finish_set.h"
#include "game/core/ground_set.h"
#include "game/core/rotator.h"
#include "game/manager/score_handler.h"
#include "game/panels/game_panel.h"
#include "game/panels/lost_panel.h"
#include "game/panels/win_panel.h"
#include "game/progress/brawn_manager.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

using Velt::Core::Ball;
using Velt::Core::GroundSet;
using Velt::Manager::ScoreHandler;

class InGamePanelTest : public testsupport::FlowTest {
 protected:
  InGamePanelTest() { ScoreHandler::_score = 0; }
  ~InGamePanelTest() override {
    ScoreHandler::_score = 0;
    engine::Time::SetTimeScale(1.0f);
  }

  // Level 1's game scene after its first frames, the score keeper having
  // announced the total the run carries.
  GamePanel& PlayLevelOne() {
    BrawnManager::Instance().tempLevelId = 1;
    Enter("GameScene");
    GamePanel* panel = Panel<GamePanel>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  // Breaks the lowest ring still standing, worth `points`: far below the
  // ball, so that nothing else breaks meanwhile.
  void BreakARing(int points) {
    GroundSet* lowest = nullptr;
    for (engine::SceneObject* child : runtime.FindObjectOfType<Velt::Core::Rotator>()->Owner().Children())
      if (auto* ring = child->GetComponent<GroundSet>(); ring && !ring->_isDestroy) lowest = ring;
    ASSERT_NE(lowest, nullptr) << "no ring left to break";
    lowest->_maxScore = points;
    lowest->DestroyPiece(nullptr);
  }
  Ball& TheBall() const { return *runtime.FindObjectOfType<Ball>(); }
  // Holds the ball at height `y`. Level 1's ball starts at 2 above the top
  // ring, its rings stand every 3 units from 0 down, its finish is at -60;
  // the rings the ball is put 2 units below break as it passes them.
  void HoldBallAt(float y) {
    TheBall()._rb->SetKinematic(true);
    engine::Vec3 at = TheBall().GetTransform().Position();
    at.y = y;
    TheBall().GetTransform().SetPosition(at);
    Frames(1);
  }
};

TEST_F(InGamePanelTest, TheScoreShowsTheCarriedTotalAndEachBreakPopsItsPoints) {
  ScoreHandler::_score = 9;
  GamePanel& game = PlayLevelOne();
  EXPECT_EQ(game.scoreLabel->text, "9") << "the total carried over from earlier levels";
  EXPECT_FALSE(game.scorePop->IsPlaying()) << "the carried total was not gained here";

  BreakARing(4);
  EXPECT_EQ(game.scoreLabel->text, "13");
  ASSERT_TRUE(game.scorePop->IsPlaying());
  EXPECT_EQ(game.scorePop->label->text, "+4");
  RunFor(0.3f);
  EXPECT_TRUE(game.scorePop->IsPlaying());
  EXPECT_FLOAT_EQ(game.scorePop->group->alpha, 1.0f) << "readable for most of its time";
  RunFor(0.35f);
  EXPECT_FALSE(game.scorePop->IsPlaying()) << "gone a little past 0.6 s";
  EXPECT_EQ(game.scoreLabel->text, "13");
}

TEST_F(InGamePanelTest, ABreakWhileThePopIsUpStartsItAgainWithTheNewPoints) {
  GamePanel& game = PlayLevelOne();
  BreakARing(4);
  RunFor(0.4f);
  BreakARing(2);
  EXPECT_EQ(game.scoreLabel->text, "6");
  EXPECT_EQ(game.scorePop->label->text, "+2");
  RunFor(0.4f);
  EXPECT_TRUE(game.scorePop->IsPlaying()) << "the second break has its own 0.6 s";
  RunFor(0.25f);
  EXPECT_FALSE(game.scorePop->IsPlaying());
}

TEST_F(InGamePanelTest, ThePopRunsOnGameTimeSoAPauseHoldsIt) {
  GamePanel& game = PlayLevelOne();
  BreakARing(3);
  RunFor(0.2f);
  engine::Time::SetTimeScale(0.0f);
  RunFor(2.0f);
  EXPECT_TRUE(game.scorePop->IsPlaying()) << "frozen with the play under the pause";
  engine::Time::SetTimeScale(1.0f);
  RunFor(0.45f);
  EXPECT_FALSE(game.scorePop->IsPlaying());
}

TEST_F(InGamePanelTest, TheBarFollowsTheBallDownToTheFinishAndNeverShrinks) {
  GamePanel& game = PlayLevelOne();
  struct Case {
    float y;
    float fill;
    const char* why;
  };
  const Case cases[] = {
      {2.0f, 0.0f, "at the start"},    {6.0f, 0.0f, "bouncing above the start"},
      {-29.0f, 0.5f, "half way down"}, {-25.0f, 0.5f, "a bounce back up keeps the furthest point"},
      {-60.0f, 1.0f, "at the finish"},
  };
  for (const Case& c : cases) {
    HoldBallAt(c.y);
    EXPECT_NEAR(game.progressBar->fillAmount, c.fill, 0.01f) << c.why;
  }
}

TEST_F(InGamePanelTest, TheResultPanelsShowTheScoreAndTheBestKeptAcrossRuns) {
  engine::Settings().SetInt("HighScore", 50);

  // A lost run below the best: the best stays, and the panel says how far the run got.
  PlayLevelOne();
  HoldBallAt(-29.9f);  // 31.9 of 62 units down, past the ten rings from 0 to -27
  TheBall().Death();
  Frames(40);
  LostPanel* lost = Panel<LostPanel>();
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(lost->scoreLabel->text, "40");
  EXPECT_EQ(lost->bestLabel->text, "50");
  EXPECT_EQ(lost->progressLabel->text, "51% COMPLETE");
  EXPECT_NEAR(lost->progressBar->fillAmount, 0.51f, 0.01f);
  EXPECT_EQ(engine::Settings().GetInt("HighScore", 0), 50);
  UIManager::Instance().HidePanel<LostPanel>();
  RunFor(1.0f);

  // The lost run was the game over: the next one starts from 0 and beats
  // the best. The win panel shows both at the new best, which is stored.
  GamePanel& game = PlayLevelOne();
  EXPECT_EQ(game.scoreLabel->text, "0");
  EXPECT_NEAR(game.progressBar->fillAmount, 0.0f, 0.01f) << "a new level's bar starts empty";
  for (int ring = 0; ring < 13; ++ring) BreakARing(4);
  EXPECT_EQ(game.scoreLabel->text, "52");
  Velt::Core::FinishSet::OnLevelComplete.Raise();
  Frames(40);
  WinPanel* win = Panel<WinPanel>();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->scoreLabel->text, "52");
  EXPECT_EQ(win->bestLabel->text, "52");
  EXPECT_EQ(engine::Settings().GetInt("HighScore", 0), 52);
}

}  // namespace
