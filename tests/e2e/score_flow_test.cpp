// The score over a run of levels as a player goes through the panels with
// taps: a lost level is the game over (its best taken; the replay, the next
// level for a video and a level from home start again from 0), a won
// level's total carries into the next, and a ring that breaks once a level
// has ended counts nowhere, so the in-game label and the result panels
// always agree.
#include <string>

#include "engine/store/settings.h"
#include "game/core/ball.h"
#include "game/core/finish_set.h"
#include "game/core/ground_set.h"
#include "game/core/rotator.h"
#include "game/manager/score_handler.h"
#include "game/panels/game_panel.h"
#include "game/panels/lost_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/win_panel.h"
#include "game/progress/brawn_manager.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

using Velt::Core::Ball;
using Velt::Core::GroundSet;
using Velt::Manager::ScoreHandler;

class ScoreFlowTest : public testsupport::FlowTest {
 protected:
  ScoreFlowTest() {
    ScoreHandler::_score = 0;
    engine::Random::Seed(2718);
  }
  ~ScoreFlowTest() override { ScoreHandler::_score = 0; }

  MainPanel& StartAtHome() {
    runtime.Scenes().LoadScene(0);
    Frames(2);
    FinishLoading();
    Frames(30);
    EXPECT_EQ(ActiveScene(), "MainScene");
    return *Panel<MainPanel>();
  }
  // Through the loading screen into the level; its in-game panel.
  GamePanel& IntoLevel(int level) {
    EXPECT_EQ(ActiveScene(), "LoadScene");
    FinishLoading();
    EXPECT_EQ(ActiveScene(), "GameScene");
    EXPECT_EQ(BrawnManager::Instance().tempLevelId, level);
    GamePanel* game = Panel<GamePanel>();
    EXPECT_NE(game, nullptr);
    return *game;
  }
  // Breaks the lowest rings still standing, 4 points each: far below the
  // ball, so that nothing else breaks meanwhile.
  void BreakRings(int count) {
    for (int i = 0; i < count; ++i) {
      GroundSet* lowest = nullptr;
      for (engine::SceneObject* child : runtime.FindObjectOfType<Velt::Core::Rotator>()->Owner().Children())
        if (auto* ring = child->GetComponent<GroundSet>(); ring && !ring->_isDestroy) lowest = ring;
      ASSERT_NE(lowest, nullptr) << "no ring left to break";
      lowest->DestroyPiece(nullptr);
    }
    Frames(1);
  }
  LostPanel& Lose() {
    runtime.FindObjectOfType<Ball>()->Death();
    Frames(40);
    LostPanel* lost = Panel<LostPanel>();
    EXPECT_NE(lost, nullptr);
    return *lost;
  }
  // The ball reaches the finish set.
  WinPanel& Win() {
    runtime.FindObjectOfType<Ball>()->HitFinishLine();
    Velt::Core::FinishSet::OnLevelComplete.Raise();
    Frames(40);
    WinPanel* win = Panel<WinPanel>();
    EXPECT_NE(win, nullptr);
    return *win;
  }
  static int StoredBest() { return engine::Settings().GetInt("HighScore", -1); }
};

TEST_F(ScoreFlowTest, ALostLevelEndsTheRunAndAWonLevelCarriesItsTotalIntoTheNext) {
  engine::Settings().SetInt("HighScore", 30);
  MainPanel& home = StartAtHome();
  Tap(*home.playBtn);
  GamePanel* game = &IntoLevel(1);
  EXPECT_EQ(game->scoreLabel->text, "0");

  // A lost level above the best: the game over raises the best to it.
  BreakRings(10);
  EXPECT_EQ(game->scoreLabel->text, "40");
  LostPanel* lost = &Lose();
  EXPECT_EQ(lost->scoreLabel->text, "40");
  EXPECT_EQ(lost->bestLabel->text, "40");
  EXPECT_EQ(StoredBest(), 40);
  // A ring breaking after the death counts nowhere, not even in the next run.
  BreakRings(1);
  EXPECT_EQ(game->scoreLabel->text, "40") << "the label behind the panel reads what the panel reads";
  EXPECT_EQ(lost->scoreLabel->text, "40");

  // Its replay starts from 0; lost again below the best, which stays.
  Tap(*lost->restartBtn);
  game = &IntoLevel(1);
  EXPECT_EQ(game->scoreLabel->text, "0");
  BreakRings(3);
  EXPECT_EQ(game->scoreLabel->text, "12");
  lost = &Lose();
  EXPECT_EQ(lost->scoreLabel->text, "12");
  EXPECT_EQ(lost->bestLabel->text, "40");
  EXPECT_EQ(StoredBest(), 40);

  // A won level: the panel shows the total the level ended with, and a ring
  // breaking after the finish changes neither surface.
  Tap(*lost->restartBtn);
  game = &IntoLevel(1);
  EXPECT_EQ(game->scoreLabel->text, "0");
  BreakRings(5);
  WinPanel* win = &Win();
  EXPECT_EQ(win->scoreLabel->text, "20");
  EXPECT_EQ(win->bestLabel->text, "40");
  BreakRings(1);
  EXPECT_EQ(game->scoreLabel->text, "20");
  EXPECT_EQ(win->scoreLabel->text, "20");
  EXPECT_EQ(StoredBest(), 40);

  // The next level carries the total on, and beats the best with it.
  Tap(*win->nextBtn);
  game = &IntoLevel(2);
  EXPECT_EQ(game->scoreLabel->text, "20");
  BreakRings(6);
  EXPECT_EQ(game->scoreLabel->text, "44");
  win = &Win();
  EXPECT_EQ(win->scoreLabel->text, "44");
  EXPECT_EQ(win->bestLabel->text, "44");
  EXPECT_EQ(StoredBest(), 44);

  // Lost at once in the level after: the run ends at the total it carried.
  Tap(*win->nextBtn);
  game = &IntoLevel(3);
  EXPECT_EQ(game->scoreLabel->text, "44");
  lost = &Lose();
  EXPECT_EQ(lost->scoreLabel->text, "44");
  EXPECT_EQ(lost->bestLabel->text, "44");
  EXPECT_EQ(StoredBest(), 44);

  // The next level for a watched video starts from 0 as well.
  Tap(*lost->nextBtn);
  AnswerVideo(true);
  Frames(2);
  game = &IntoLevel(4);
  EXPECT_EQ(game->scoreLabel->text, "0");
  BreakRings(2);
  lost = &Lose();
  EXPECT_EQ(lost->scoreLabel->text, "8");
  EXPECT_EQ(lost->bestLabel->text, "44");

  // Home, and the next level played from there starts from 0.
  Tap(*lost->homeBtn);
  FinishLoading();
  ASSERT_EQ(ActiveScene(), "MainScene");
  Tap(*Panel<MainPanel>()->playBtn);
  game = &IntoLevel(BrawnManager::Instance().tempLevelId);
  EXPECT_EQ(game->scoreLabel->text, "0");
  EXPECT_EQ(StoredBest(), 44);
}

}  // namespace
