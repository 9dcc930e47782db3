// The win, lost and pause panels as the run shows them, driven by taps.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/store/settings.h"
#include "game/localisation/language_manager.h"
#include "game/panels/game_panel.h"
#include "game/panels/lost_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/pause_panel.h"
#include "game/panels/run_result.h"
#include "game/panels/shop/brawn_panel.h"
#include "game/panels/win_panel.h"
#include "game/progress/brawn_manager.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

// Shows the result panels through UIManager, taps their buttons and checks what the tap did to
// BrawnManager's progress, the active scene, the time scale and the calls recorded by the host. A
// test first sets the progress with Playing, then shows a panel and lets it settle, then taps or
// answers a video. That order matters because showing the win panel already changes the stored
// highest level. The progress, the language and the time scale are shared static state. The
// parameterised tests at the end run replay and home through one body for all three panels.
class ResultPanelsTest : public testsupport::FlowTest {
 protected:
  // Puts the player on `level` with `levels` as the highest one unlocked; the two may differ, as
  // in level 2 of 7. The brawn time stamp is set to the present, so no waiting time has built up
  // that could count towards more brawns.
  void Playing(int level, int levels, int brawns) {
    engine::Settings().SetInt("FirstTestValue", 1);
    BrawnManager::Instance().tempLevelId = level;
    BrawnManager::Instance().SetLevels(levels);
    BrawnManager::Instance().SetBrawns(brawns);
    BrawnManager::Instance().SetGetBrawnsTime(StampSecondsAgo(0));
  }
  // The frames let the panel come in before a test taps it. The reference is only good until the
  // panel is hidden and has left.
  template <typename T>
  T& ShowAndSettle() {
    T* panel = UIManager::Instance().ShowPanel<T>();
    Frames(30);
    return *panel;
  }
  static BrawnManager& Progress() { return BrawnManager::Instance(); }
};

TEST_F(ResultPanelsTest, WinningRaisesTheHighestLevelOnlyWhenTheLevelWasTheHighest) {
  struct Case {
    int level, levels, levelsAfter;
  };
  // Winning level 3 with 3 unlocked raises the highest to 4. Winning level 2 with 7 unlocked must
  // leave 7 alone, neither adding one nor dropping to 3.
  for (const Case& c : {Case{3, 3, 4}, Case{2, 7, 7}}) {
    Playing(c.level, c.levels, 5);
    ShowAndSettle<WinPanel>();
    EXPECT_EQ(Progress().Levels(), c.levelsAfter) << "won level " << c.level;
    UIManager::Instance().HidePanel<WinPanel>();
    // Gives the hidden panel time to leave, so the second case gets a fresh win panel rather than
    // one on its way out.
    RunFor(1.0f);
  }
  EXPECT_EQ(host.ParametersOf("onReqOperate").back(), "3");
}

TEST_F(ResultPanelsTest, ResultPanelsShowTheLevelAndTheRunsFigures) {
  Playing(3, 3, 5);
  WinPanel& win = *UIManager::Instance().ShowPanel<WinPanel>();
  // The figures are the score, the best score and the share of the level reached, handed over
  // before any frame has run.
  win.ShowRunResult({42, 57, 1.0f});
  Frames(30);
  EXPECT_EQ(win.levelLabel->text, "LEVEL 3");
  EXPECT_EQ(win.scoreLabel->text, "42");
  EXPECT_EQ(win.bestLabel->text, "57");
  UIManager::Instance().HidePanel<WinPanel>();
  RunFor(1.0f);

  Playing(6, 6, 5);
  LostPanel& lost = *UIManager::Instance().ShowPanel<LostPanel>();
  lost.ShowRunResult({9, 57, 0.634f});
  Frames(30);
  EXPECT_EQ(lost.levelLabel->text, "LEVEL 6");
  EXPECT_EQ(lost.scoreLabel->text, "9");
  EXPECT_EQ(lost.bestLabel->text, "57");
  // 0.634 reads as 63 in the text, while the bar keeps the unrounded share.
  EXPECT_EQ(lost.progressLabel->text, "63% COMPLETE");
  EXPECT_FLOAT_EQ(lost.progressBar->fillAmount, 0.634f);
}

TEST_F(ResultPanelsTest, HowFarTheRunGotIsRoundedDownSoOnlyTheFinishReadsAHundred) {
  struct Case {
    float progress;
    const char* shown;
  };
  // The row with 0.999 tells rounding down from rounding to nearest: 99.9 must read 99, not 100.
  // The rows at -0.1 and 1.5 hold the result within 0 to 100.
  for (const Case& c : {Case{-0.1f, "0%"}, Case{0.0f, "0%"}, Case{0.634f, "63%"}, Case{0.999f, "99%"},
                        Case{1.0f, "100%"}, Case{1.5f, "100%"}})
    EXPECT_EQ(ProgressPercent(c.progress), c.shown) << c.progress;
}

TEST_F(ResultPanelsTest, HowFarTheRunGotReadsInTheCurrentLanguage) {
  struct Case {
    Language language;
    float progress;
    const char* shown;
  };
  for (const Case& c : {Case{Language::English, 0.634f, "63% COMPLETE"}, Case{Language::Chinese, 0.634f, "已完成63%"},
                        Case{Language::English, 1.0f, "100% COMPLETE"}, Case{Language::Chinese, 0.0f, "已完成0%"}}) {
    LanguageManager::mLanguage = c.language;
    EXPECT_EQ(ProgressReached(c.progress), c.shown);
  }
  // The last row leaves Chinese set, and the static value outlives this test.
  LanguageManager::mLanguage = Language::English;
}

TEST_F(ResultPanelsTest, TheWinBurstSettlesWithinASecondAndRunsOnAPausedClock) {
  Playing(3, 3, 5);
  // Stopped before the panel is shown, so a burst driven by scaled time would never get past its
  // first frame and would still be playing at the end.
  engine::Time::SetTimeScale(0.0f);
  WinPanel& win = *UIManager::Instance().ShowPanel<WinPanel>();
  ASSERT_TRUE(win.burst);
  // Without a spark, Child(0) below would have nothing to return and the closing loop would pass
  // without checking anything.
  ASSERT_GT(win.burst->Owner().ChildCount(), 0u);
  Frames(6);
  EXPECT_TRUE(win.burst->IsPlaying());
  EXPECT_TRUE(win.burst->Owner().Child(0)->ActiveSelf()) << "the sparks fly out";
  Frames(48);  // 0.8 s in all
  EXPECT_FALSE(win.burst->IsPlaying());
  for (engine::SceneObject* spark : win.burst->Owner().Children()) EXPECT_FALSE(spark->ActiveSelf());
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(ResultPanelsTest, NextAfterAWinSpendsABrawnAndLoadsTheFollowingLevel) {
  Playing(3, 3, 5);
  Tap(*ShowAndSettle<WinPanel>().nextBtn);
  EXPECT_EQ(Progress().Brawns(), 4);
  EXPECT_EQ(Progress().tempLevelId, 4);
  EXPECT_EQ(ActiveScene(), "LoadScene");
}

// With no brawn to spend, the tap must change nothing: the level stays 3 and no loading starts.
TEST_F(ResultPanelsTest, NextWithoutBrawnsAsksForBrawnsAndKeepsTheWinPanel) {
  Playing(3, 3, 0);
  Tap(*ShowAndSettle<WinPanel>().nextBtn);
  EXPECT_NE(Panel<BrawnPanel>(), nullptr);
  EXPECT_EQ(Progress().tempLevelId, 3);
  EXPECT_NE(Panel<WinPanel>(), nullptr);
  EXPECT_NE(ActiveScene(), "LoadScene");
}

// The wrap follows the number of unlocked levels, not the level played: after level 12 the next
// would be 13, but with 50 unlocked it is 1.
TEST_F(ResultPanelsTest, OnceFiftyLevelsAreUnlockedNextGoesBackToLevelOne) {
  Playing(12, 50, 5);
  Tap(*ShowAndSettle<WinPanel>().nextBtn);
  EXPECT_EQ(Progress().tempLevelId, 1);
}

TEST_F(ResultPanelsTest, AWatchedVideoAfterALossSkipsToTheNextLevelForFree) {
  Playing(6, 6, 3);
  // The game panel is up first so that its title can be seen changing to the new level.
  UIManager::Instance().ShowPanel<GamePanel>();
  Tap(*ShowAndSettle<LostPanel>().nextBtn);
  EXPECT_EQ(host.ParametersOf("TestADShowVideo").back(), "nextLevel");
  AnswerVideo(true);
  EXPECT_EQ(Progress().tempLevelId, 7);
  EXPECT_EQ(Progress().Brawns(), 3);
  // The skip moves play on to level 7 without counting level 6 as won, so the highest level stays
  // 6.
  EXPECT_EQ(Progress().Levels(), 6);
  EXPECT_EQ(Panel<GamePanel>()->levelTitle->text, "LEVEL7");
  EXPECT_EQ(ActiveScene(), "LoadScene");
}

TEST_F(ResultPanelsTest, AnUnwatchedVideoAfterALossLeavesEverythingAsItWas) {
  Playing(6, 6, 3);
  Tap(*ShowAndSettle<LostPanel>().nextBtn);
  AnswerVideo(false);
  EXPECT_EQ(LastAlert(), "Failed to next level!");
  EXPECT_EQ(Progress().tempLevelId, 6);
  EXPECT_NE(Panel<LostPanel>(), nullptr);
}

TEST_F(ResultPanelsTest, ReplayCostsABrawnAndPlaysTheSameLevel) {
  // Level 4 of 6 keeps the level played apart from the highest, so a replay that picked the
  // highest would show up as 6.
  Playing(4, 6, 2);
  Tap(*ShowAndSettle<LostPanel>().restartBtn);
  EXPECT_EQ(Progress().Brawns(), 1);
  EXPECT_EQ(Progress().tempLevelId, 4);
  EXPECT_EQ(ActiveScene(), "LoadScene");
}

TEST_F(ResultPanelsTest, PauseFreezesTheGameAtTheTouchDownAndResumeLetsItRun) {
  Playing(2, 2, 5);
  GamePanel& game = ShowAndSettle<GamePanel>();
  PressAndHold(*game.pauseBtn);
  ASSERT_NE(Panel<PausePanel>(), nullptr) << "the pause opens on the press, not the release";
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  Lift();
  RunFor(0.5f);
  // Held as a Ref because it turns false once the panel is destroyed, which the last check relies
  // on; a plain pointer would dangle there.
  const engine::Ref<PausePanel> pause = Panel<PausePanel>();
  Tap(*pause->resumeBtn);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  RunFor(0.6f);
  EXPECT_FALSE(pause);
}

TEST_F(ResultPanelsTest, HomeFromThePauseClearsTheRunAndShowsTheHomePanel) {
  Playing(2, 2, 5);
  GamePanel& game = ShowAndSettle<GamePanel>();
  PressAndHold(*game.pauseBtn);
  Lift();
  RunFor(0.5f);
  Tap(*Panel<PausePanel>()->homeBtn);
  EXPECT_EQ(ActiveScene(), "LoadHomeScene");
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  // The run's panels need this time to leave. Home passes through LoadHomeScene first, and the
  // main scene with its home panel comes only once loading finishes.
  RunFor(1.0f);
  EXPECT_EQ(Panel<PausePanel>(), nullptr);
  EXPECT_EQ(Panel<GamePanel>(), nullptr);
  FinishLoading();
  EXPECT_EQ(ActiveScene(), "MainScene");
  EXPECT_NE(Panel<MainPanel>(), nullptr);
  EXPECT_EQ(Progress().Brawns(), 5);
}

// Replay and home are wired once for all three panels, so each panel's
// buttons must reach the same moves: the same level again for a brawn, or
// home for free, with time running again whatever froze it.
enum class ExitButton { kReplay, kHome };

// One of the three panels: shows it and gives one of its buttons, or tells
// whether it is still registered.
struct ResultPanelExits {
  engine::ui::Button& (*show)(ExitButton);
  bool (*shown)();
};

// Hides the panel's type behind two plain function pointers, so one case struct serves three
// unrelated panel classes. The lambdas must stay free of captures, or they would no longer convert
// to function pointers.
template <typename T>
ResultPanelExits Of() {
  return {[](ExitButton button) -> engine::ui::Button& {
            T* panel = UIManager::Instance().ShowPanel<T>();
            return *(button == ExitButton::kReplay ? panel->restartBtn : panel->homeBtn);
          },
          [] { return UIManager::Instance().panelDic.contains(UIManager::PanelName<T>()); }};
}

struct RunExitCase {
  const char* name;
  ResultPanelExits panel;
  ExitButton button;
  int brawns, brawnsAfter;
  const char* sceneAfter;  // nullptr: the panel stays and no scene loads
  const char* placement;   // nullptr: neither the in-game nor the home placement
};
// GoogleTest finds this by its name and argument type and prints the case name in failures instead
// of the struct's raw bytes.
void PrintTo(const RunExitCase& c, std::ostream* os) { *os << c.name; }

class RunExitTest : public ResultPanelsTest, public ::testing::WithParamInterface<RunExitCase> {
 protected:
  // The run-exit placements (in-game "108", home "106") asked since `from`.
  std::vector<std::string> ExitPlacementsSince(size_t from) const {
    // `from` is an index into the host's call log taken just before the tap, so placements asked
    // for while the panel was opening are left out. Other ADShowNative parameters are ignored.
    std::vector<std::string> placements;
    for (size_t i = from; i < host.calls.size(); ++i) {
      const engine::HostCall& call = host.calls[i];
      if (call.name == "ADShowNative" && (call.parameter == "108" || call.parameter == "106"))
        placements.push_back(call.parameter);
    }
    return placements;
  }
};

TEST_P(RunExitTest, ReplaySpendsABrawnOnTheSameLevelHomeIsFreeAndTimeRunsAgain) {
  const RunExitCase& c = GetParam();
  Playing(4, 6, c.brawns);
  engine::ui::Button& button = c.panel.show(c.button);
  Frames(30);
  // Frozen only after the panel has settled, and for all three panels, so the check for 1 after
  // the tap proves that the button itself restarts time. That holds even for a replay refused for
  // lack of brawns.
  engine::Time::SetTimeScale(0.0f);
  const std::string sceneBefore = ActiveScene();
  const size_t callsBefore = host.calls.size();
  Tap(button);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(Progress().tempLevelId, 4);
  EXPECT_EQ(Progress().Brawns(), c.brawnsAfter);
  EXPECT_EQ(ActiveScene(), c.sceneAfter ? c.sceneAfter : sceneBefore);
  // Comparing whole lists also catches a placement asked for twice, or both placements asked for
  // by one tap.
  EXPECT_EQ(ExitPlacementsSince(callsBefore),
            c.placement ? std::vector<std::string>{c.placement} : std::vector<std::string>{});
  if (!c.sceneAfter) {
    EXPECT_NE(Panel<BrawnPanel>(), nullptr);
    EXPECT_TRUE(c.panel.shown()) << "the panel stays so the player can try again";
  }
}

constexpr ExitButton kReplay = ExitButton::kReplay;
constexpr ExitButton kHome = ExitButton::kHome;

// Each panel gets three rows: replay with 2 brawns leaves 1, replay with none is refused, and home
// with 2 leaves 2. The row's name becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Panels, RunExitTest,
    ::testing::Values(RunExitCase{"WinReplay", Of<WinPanel>(), kReplay, 2, 1, "LoadScene", "108"},
                      RunExitCase{"WinReplayWithoutBrawns", Of<WinPanel>(), kReplay, 0, 0, nullptr, nullptr},
                      RunExitCase{"WinHome", Of<WinPanel>(), kHome, 2, 2, "LoadHomeScene", "106"},
                      RunExitCase{"LostReplay", Of<LostPanel>(), kReplay, 2, 1, "LoadScene", "108"},
                      RunExitCase{"LostReplayWithoutBrawns", Of<LostPanel>(), kReplay, 0, 0, nullptr, nullptr},
                      RunExitCase{"LostHome", Of<LostPanel>(), kHome, 2, 2, "LoadHomeScene", "106"},
                      RunExitCase{"PauseReplay", Of<PausePanel>(), kReplay, 2, 1, "LoadScene", "108"},
                      RunExitCase{"PauseReplayWithoutBrawns", Of<PausePanel>(), kReplay, 0, 0, nullptr, nullptr},
                      RunExitCase{"PauseHome", Of<PausePanel>(), kHome, 2, 2, "LoadHomeScene", "106"}),
    [](const ::testing::TestParamInfo<RunExitCase>& named) { return std::string(named.param.name); });

}  // namespace
