// The shell as a player goes through it, on the virtual clock: taps reach
// buttons through the input layer and the interface hit test, and the
// autoplayer plays the levels through touches.
#include "engine/store/settings.h"
#include "game/core/ball.h"
#include "game/manager/game_manager.h"
#include "game/manager/score_handler.h"
#include "game/panels/game_panel.h"
#include "game/panels/level_panel.h"
#include "game/panels/lost_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/pause_panel.h"
#include "game/panels/run_result.h"
#include "game/panels/shop/get_coins_panel.h"
#include "game/panels/shop/pack_panel.h"
#include "game/panels/shop/skin_shop_panel.h"
#include "game/panels/win_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/scenes/game_scene.h"
#include "game/ui/msg_panel.h"
#include "game/ui/tips_panel.h"
#include "tests/support/ui_flow_fixture.h"
#include "tools/autoplayer/autoplayer.h"

namespace {

class ShellFlowTest : public testsupport::FlowTest {
 protected:
  ShellFlowTest() { engine::Random::Seed(4242); }

  // Fresh install: start screen, its loading bar, then the home panel.
  MainPanel& StartFromScratch() {
    runtime.Scenes().LoadScene(0);
    Frames(2);
    FinishLoading();
    Frames(30);
    EXPECT_EQ(ActiveScene(), "MainScene");
    MainPanel* home = Panel<MainPanel>();
    EXPECT_NE(home, nullptr);
    return *home;
  }
  // From the loading screen into the level and its first frames.
  void LoadIntoLevel(int level) {
    EXPECT_EQ(ActiveScene(), "LoadScene");
    FinishLoading();
    EXPECT_EQ(ActiveScene(), "GameScene");
    EXPECT_EQ(BrawnManager::Instance().tempLevelId, level);
    EXPECT_TRUE(log.Contains("关卡:" + std::to_string(level)));
  }
  autoplay::RunSummary Play(int level) {
    const autoplay::RunSummary summary = autoplay::PlayLevel(runtime, level);
    Frames(40);  // the result panel's entrance
    return summary;
  }
  static engine::ui::Button& LevelButton(LevelPanel& panel, int level) {
    return *panel.levelButtons.at(static_cast<size_t>(level) - 1)->GetComponent<engine::ui::Button>();
  }
};

TEST_F(ShellFlowTest, FreshStartThroughTheLevelSelectAWinAndTheNextLevel) {
  MainPanel& home = StartFromScratch();
  EXPECT_EQ(home.brawns->text, "10/10");
  EXPECT_EQ(home.coins->text, "0");

  Tap(*home.levelBtn);
  Frames(30);
  LevelPanel* levels = Panel<LevelPanel>();
  ASSERT_NE(levels, nullptr);
  Tap(LevelButton(*levels, 1));
  EXPECT_EQ(BrawnManager::Instance().Brawns(), 9);
  LoadIntoLevel(1);

  engine::Settings().SetInt("HighScore", 1);
  const int scoreBefore = Velt::Manager::ScoreHandler::_score;
  const autoplay::RunSummary run = Play(1);
  ASSERT_TRUE(run.finished) << autoplay::FormatSummary(run);
  WinPanel* win = Panel<WinPanel>();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(BrawnManager::Instance().Levels(), 2) << "winning the highest level unlocks the next";
  // The score as the ball reached the finish, and the best, which it just
  // raised (rings that break after the finish count nowhere).
  const int score = scoreBefore + run.score;
  ASSERT_GT(score, 1);
  EXPECT_EQ(win->levelLabel->text, "LEVEL 1");
  EXPECT_EQ(win->scoreLabel->text, std::to_string(score));
  EXPECT_EQ(win->bestLabel->text, std::to_string(score));
  EXPECT_EQ(engine::Settings().GetInt("HighScore", 0), score);
  // The in-game panel under it followed the run to the finish.
  GamePanel* game = Panel<GamePanel>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->scoreLabel->text, std::to_string(score));
  EXPECT_NEAR(game->progressBar->fillAmount, 1.0f, 0.02f);

  Tap(*win->nextBtn);
  EXPECT_EQ(BrawnManager::Instance().Brawns(), 8);
  LoadIntoLevel(2);
}

TEST_F(ShellFlowTest, ALostRunSkipsToTheNextLevelForAWatchedVideoWithoutABrawn) {
  StartFromScratch();
  Tap(*Panel<MainPanel>()->playBtn);  // the home panel's play spends nothing
  LoadIntoLevel(1);
  const int brawns = BrawnManager::Instance().Brawns();

  // The player lets the ball fall onto a danger piece: no touches at all
  // would only bounce on the start ring, so the run ends by a death here.
  engine::Settings().SetInt("HighScore", 5000);
  const std::string progress = ProgressReached(runtime.FindObjectOfType<Velt::Manager::GameManager>()->ProgressValue());
  const int score = Velt::Manager::ScoreHandler::_score;
  runtime.FindObjectOfType<Velt::Core::Ball>()->Death();
  Frames(40);
  LostPanel* lost = Panel<LostPanel>();
  ASSERT_NE(lost, nullptr);
  // A best above the score stays as it was.
  EXPECT_EQ(lost->scoreLabel->text, std::to_string(score));
  EXPECT_EQ(lost->bestLabel->text, "5000");
  EXPECT_EQ(engine::Settings().GetInt("HighScore", 0), 5000);
  EXPECT_EQ(lost->progressLabel->text, progress);

  Tap(*lost->nextBtn);
  AnswerVideo(true);
  Frames(2);
  EXPECT_EQ(BrawnManager::Instance().Brawns(), brawns);
  LoadIntoLevel(2);
}

TEST_F(ShellFlowTest, PauseFreezesTheGameAndResumeLetsItRun) {
  StartFromScratch();
  Tap(*Panel<MainPanel>()->playBtn);
  LoadIntoLevel(1);
  ASSERT_NE(Panel<MsgPanel>(), nullptr) << "the level opens with its hint";
  Tap(*Panel<MsgPanel>()->okBtm);
  Frames(40);
  GamePanel* game = Panel<GamePanel>();
  ASSERT_NE(game, nullptr);
  PressAndHold(*game->pauseBtn);
  Lift();
  Frames(30);
  PausePanel* pause = Panel<PausePanel>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  const engine::Vec3 frozen = runtime.FindObjectOfType<Velt::Core::Ball>()->GetTransform().Position();
  Frames(30);
  EXPECT_EQ(runtime.FindObjectOfType<Velt::Core::Ball>()->GetTransform().Position(), frozen);

  Tap(*pause->resumeBtn);
  Frames(60);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_NE(runtime.FindObjectOfType<Velt::Core::Ball>()->GetTransform().Position(), frozen);
}

TEST_F(ShellFlowTest, CoinsFromAVideoBuyASkinThatTheBallWearsInTheNextLevel) {
  MainPanel& home = StartFromScratch();
  Tap(*home.coinsBtn);
  Frames(40);
  ASSERT_NE(Panel<GetCoinsPanel>(), nullptr);
  Tap(*Panel<GetCoinsPanel>()->freeBtn);
  EXPECT_EQ(host.ParametersOf("TestADShowVideo").back(), "Coins");
  AnswerVideo(true);
  EXPECT_EQ(home.coins->text, "2000");
  RunFor(1.0f);
  EXPECT_EQ(Panel<GetCoinsPanel>(), nullptr);

  Tap(*home.shopBtn);
  Frames(40);
  SkinShopPanel* shop = Panel<SkinShopPanel>();
  ASSERT_NE(shop, nullptr);
  SkinItem& skin = *shop->skinItems.at(4);
  const int price = skin.price;
  ASSERT_LE(price, 2000);
  Tap(*skin.buyBtn);
  EXPECT_EQ(shop->coins->text, std::to_string(2000 - price));
  EXPECT_EQ(home.coins->text, std::to_string(2000 - price));
  Tap(*skin.UseBtn);
  EXPECT_TRUE(skin.UsedBtn->Owner().ActiveSelf());
  Tap(*shop->CloseBtn);
  RunFor(1.0f);
  EXPECT_EQ(Panel<SkinShopPanel>(), nullptr);

  Tap(*Panel<MainPanel>()->playBtn);
  LoadIntoLevel(1);
  GameScene* scene = runtime.FindObjectOfType<GameScene>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->currentSkin, scene->skins.at(4));
  EXPECT_EQ(scene->ball->GetSharedMaterial()->color, scene->skins.at(4)->color);
}

TEST_F(ShellFlowTest, TheStarterPackIsClaimedOnce) {
  MainPanel& home = StartFromScratch();
  Tap(*home.packBtn);
  Frames(40);
  PackPanel* pack = Panel<PackPanel>();
  ASSERT_NE(pack, nullptr);
  Tap(*pack->getPackBtn);
  AnswerVideo(true);
  Frames(40);
  ASSERT_NE(Panel<TipsPanel>(), nullptr);
  Tap(*Panel<TipsPanel>()->getBtn);
  EXPECT_EQ(home.coins->text, "2000");
  EXPECT_EQ(home.brawns->text, "30/10");
  EXPECT_FALSE(pack->getPackBtn->Owner().ActiveSelf());
  RunFor(1.0f);
  Tap(*pack->closeBtn);
  RunFor(1.0f);

  Tap(*home.packBtn);
  Frames(40);
  ASSERT_NE(Panel<PackPanel>(), nullptr);
  EXPECT_FALSE(Panel<PackPanel>()->getPackBtn->Owner().ActiveSelf()) << "nothing left to claim";
  EXPECT_EQ(BrawnManager::Instance().Coins(), 2000);
}

}  // namespace
