// The device's back key through the input layer, as Escape on a desktop
// feeds it: the topmost panel's close or "no" button (the lost panel's
// home button), the pause of a running level, the exit confirmation on the
// home screen, and nothing where the shell has no way back.
#include "game/ui/back_key.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/core/ball.h"
#include "game/core/finish_set.h"
#include "game/panels/game_panel.h"
#include "game/panels/level_panel.h"
#include "game/panels/lost_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/pause_panel.h"
#include "game/panels/unlock_panel.h"
#include "game/panels/win_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/settings/exit_panel.h"
#include "game/settings/setting_panel.h"
#include "game/ui/msg_panel.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

class BackKeyTest : public testsupport::FlowTest {
 protected:
  // A fixed seed makes whatever is drawn from this generator come out the same on each run.
  BackKeyTest() { engine::Random::Seed(4242); }

  // The press goes in at the input layer, and the frames after it give the game time to read it
  // and act.
  void PressBack() {
    engine::Input::FeedBackKey();
    Frames(2);
  }
  // Shown, and not on its way out.
  template <typename T>
  static bool Up() {
    // A closing panel can still be found and active while its exit motion runs. Without the
    // IsExiting check, a test that looks two frames after the press would take it for open.
    T* panel = Panel<T>();
    return panel && panel->Owner().ActiveSelf() && !panel->IsExiting();
  }
  // Runs until the queue is empty, so one call can answer several requests with the same record.
  void AnswerChannels(const std::string& json) {
    while (!receiver->ActionCh.empty()) SendChannel(json);
  }
  void StartFromScratch() {
    runtime.Scenes().LoadScene(0);
    Frames(2);
    FinishLoading();
    Frames(30);
    ASSERT_EQ(ActiveScene(), "MainScene");
  }
  // Into level 1, its start hint up.
  void StartALevel() {
    StartFromScratch();
    Tap(*Panel<MainPanel>()->playBtn);
    FinishLoading();
    ASSERT_EQ(ActiveScene(), "GameScene");
    Frames(30);
  }
};

// Builds a stack of home screen, level list and unlock panel, then takes it down one press at a
// time. After each press the panel below must still be up.
TEST_F(BackKeyTest, ItClosesTheTopmostPanelOnlyAndOnTheBareHomeScreenAsksToExit) {
  StartFromScratch();
  Tap(*Panel<MainPanel>()->levelBtn);
  Frames(30);
  Tap(*Panel<LevelPanel>()->unlockBtn);
  Frames(30);
  ASSERT_TRUE(Up<UnlockPanel>());

  PressBack();
  EXPECT_FALSE(Up<UnlockPanel>());
  EXPECT_TRUE(Up<LevelPanel>());
  // The closing panel gets time to leave, so the next press meets the level list alone.
  RunFor(1.0f);
  PressBack();
  EXPECT_FALSE(Up<LevelPanel>());
  EXPECT_TRUE(Up<MainPanel>());
  RunFor(1.0f);

  // Clears older requests with an empty record, so that the answer carrying showExit goes to the
  // request the back key makes.
  AnswerChannels("{}");
  PressBack();
  AnswerChannels(R"({"showExit": true})");
  Frames(30);
  EXPECT_TRUE(Up<ExitPanel>()) << "as the settings panel's exit button opens it";
  PressBack();
  EXPECT_FALSE(Up<ExitPanel>()) << "its no button";
  EXPECT_TRUE(host.ParametersOf("ADShowQuit").empty());
}

TEST_F(BackKeyTest, OnAChannelWithoutAnExitDialogueTheHomeScreenQuits) {
  StartFromScratch();
  AnswerChannels("{}");
  PressBack();
  AnswerChannels(R"({"showExit": false})");
  EXPECT_EQ(host.ParametersOf("ADShowQuit").size(), 1u);
}

TEST_F(BackKeyTest, TheSettingsPanelClosesLikeItsCloseButton) {
  StartFromScratch();
  Tap(*Panel<MainPanel>()->settingBtn);
  Frames(30);
  ASSERT_TRUE(Up<SettingPanel>());
  PressBack();
  EXPECT_FALSE(Up<SettingPanel>());
  EXPECT_EQ(Panel<ExitPanel>(), nullptr) << "one press, one step back";
}

TEST_F(BackKeyTest, InALevelItDismissesTheHintThenPausesThenResumes) {
  StartALevel();
  ASSERT_TRUE(Up<MsgPanel>());
  PressBack();
  EXPECT_FALSE(Up<MsgPanel>());
  // The press that dismisses the hint must not pause the level as well.
  EXPECT_FALSE(Up<PausePanel>());
  Frames(40);

  PressBack();
  EXPECT_TRUE(Up<PausePanel>()) << "as the pause button does";
  // The pause stops game time itself, so the resume below has to bring the scale back to 1 as well
  // as close the panel.
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  Frames(30);
  PressBack();
  EXPECT_FALSE(Up<PausePanel>()) << "resume";
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(BackKeyTest, OnTheLostPanelItGoesHomeAsTheHomeButtonDoes) {
  StartALevel();
  // The start hint has to go first, or it would still be up when the lost panel opens.
  Tap(*Panel<MsgPanel>()->okBtm);
  Frames(40);
  // The death event is raised directly, which brings up the lost panel without playing the level.
  Velt::Core::Ball::OnPlayerDeath.Raise();
  Frames(40);
  ASSERT_TRUE(Up<LostPanel>());
  // Taken before the press, so the comparison below shows that going home neither costs nor pays
  // any.
  const int brawns = BrawnManager::Instance().Brawns();
  PressBack();
  EXPECT_EQ(ActiveScene(), "LoadHomeScene") << "neither the replay nor the next level's video";
  EXPECT_EQ(BrawnManager::Instance().Brawns(), brawns);
  EXPECT_TRUE(host.ParametersOf("TestADShowVideo").empty());
}

TEST_F(BackKeyTest, OverTheWinPanelItNeitherPausesNorLeaves) {
  StartALevel();
  Tap(*Panel<MsgPanel>()->okBtm);
  Frames(40);
  // The finish is staged by hand: the ball is told it crossed the line, then the level is
  // announced complete.
  runtime.FindObjectOfType<Velt::Core::Ball>()->HitFinishLine();
  Velt::Core::FinishSet::OnLevelComplete.Raise();
  Frames(40);
  ASSERT_TRUE(Up<WinPanel>());
  PressBack();
  Frames(30);
  EXPECT_TRUE(Up<WinPanel>());
  EXPECT_EQ(Panel<PausePanel>(), nullptr) << "a finished level does not pause";
}

TEST_F(BackKeyTest, TheStartAndLoadingScreensLetItPass) {
  runtime.Scenes().LoadScene(0);
  Frames(2);
  // Pressed while the start scene is still loading; the loading is finished only afterwards and
  // must still lead to the home screen.
  PressBack();
  EXPECT_EQ(ActiveScene(), "StartScene");
  EXPECT_EQ(Panel<ExitPanel>(), nullptr);
  FinishLoading();
  Frames(30);

  Tap(*Panel<MainPanel>()->playBtn);
  ASSERT_EQ(ActiveScene(), "LoadScene");
  Frames(30);
  // Comparing the number of registered panels catches any extra panel the press might open, beyond
  // the two named below.
  const size_t panels = UIManager::Instance().panelDic.size();
  PressBack();
  EXPECT_EQ(ActiveScene(), "LoadScene");
  EXPECT_EQ(UIManager::Instance().panelDic.size(), panels);
  EXPECT_EQ(Panel<ExitPanel>(), nullptr);
  EXPECT_EQ(Panel<PausePanel>(), nullptr);
  EXPECT_TRUE(host.ParametersOf("ADShowQuit").empty());
}

}  // namespace
