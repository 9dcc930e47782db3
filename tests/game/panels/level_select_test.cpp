// The level select and the unlock offer, driven by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/store/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/localisation/language_manager.h"
#include "game/panels/level_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/shop/brawn_panel.h"
#include "game/panels/unlock_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/msg_panel.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

// The tests tap through the real home panel and read the outcome from the panels, the progress
// store and the active scene. Progress has to be written before the scene is entered, so a test
// picks its unlocked levels and brawns through OpenLevels.
class LevelSelectTest : public testsupport::FlowTest {
 protected:
  LevelPanel& OpenLevels(int levels, int brawns) {
    // Without this mark the home panel takes the launch for the first one and fills the brawns to
    // 10, overwriting the count set below.
    engine::Settings().SetInt("FirstTestValue", 1);
    BrawnManager::Instance().SetLevels(levels);
    BrawnManager::Instance().SetBrawns(brawns);
    // A stamp of the current moment means no refill is due while the test runs, so a count such as
    // 0 or 5 changes only through what is tapped.
    BrawnManager::Instance().SetGetBrawnsTime(StampSecondsAgo(0));
    Enter("MainScene");
    Tap(*Panel<MainPanel>()->levelBtn);
    Frames(30);
    LevelPanel* levelsPanel = Panel<LevelPanel>();
    EXPECT_NE(levelsPanel, nullptr);
    return *levelsPanel;
  }
  // Levels count from 1 and buttons from 0, so level 5 is levelButtons[4]. A level outside the
  // list makes at() throw instead of reading past the end.
  static engine::ui::Button& LevelButton(LevelPanel& panel, int level) {
    return *panel.levelButtons.at(static_cast<size_t>(level) - 1)->GetComponent<engine::ui::Button>();
  }
  // True only when both signs agree: the button takes no taps and its second child is showing.
  // That child is found by position, so reordering the button's children in the template changes
  // what is checked.
  static bool Locked(LevelPanel& panel, int level) {
    engine::SceneObject& button = LevelButton(panel, level).Owner();
    return !LevelButton(panel, level).interactable && button.Child(1)->ActiveSelf();
  }
};

TEST_F(LevelSelectTest, LevelsUpToTheHighestUnlockedAreOpenAndTheRestLocked) {
  LevelPanel& levels = OpenLevels(3, 5);
  // Stops the test before the loops below index buttons that are not there.
  ASSERT_GE(levels.levelButtons.size(), 50u);
  for (int level = 1; level <= 3; ++level) EXPECT_FALSE(Locked(levels, level)) << level;
  for (int level = 4; level <= 10; ++level) EXPECT_TRUE(Locked(levels, level)) << level;
}

// How a level button looks for each unlocked count: open, the highest
// unlocked (marked), or locked (lock icon, locked face, dimmed number).
TEST_F(LevelSelectTest, EachButtonLooksOpenCurrentOrLocked) {
  enum Look { kOpen, kCurrent, kLocked };
  struct Case {
    int levels, level;
    Look look;
  };
  // Each unlocked count is tried on both sides of its boundary: with 3 unlocked, level 2 is open,
  // 3 is marked and 4 is locked. With 500 unlocked the mark rests on level 60, although that is
  // not the highest unlocked level.
  const Case cases[] = {{1, 1, kCurrent}, {1, 2, kLocked},    {3, 2, kOpen},     {3, 3, kCurrent}, {3, 4, kLocked},
                        {21, 20, kOpen},  {21, 21, kCurrent}, {21, 60, kLocked}, {500, 59, kOpen}, {500, 60, kCurrent}};
  for (const Case& c : cases) {
    LevelPanel& panel = OpenLevels(c.levels, 5);
    engine::SceneObject& button = LevelButton(panel, c.level).Owner();
    const auto* face = button.GetComponent<engine::ui::Image>();
    const auto* number = button.Find("Number")->GetComponent<engine::ui::Text>();
    const std::string where = std::to_string(c.level) + " of " + std::to_string(c.levels);
    EXPECT_EQ(Locked(panel, c.level), c.look == kLocked) << where;
    EXPECT_EQ(button.Find("Current")->ActiveSelf(), c.look == kCurrent) << where;
    const engine::Color expectedFace = c.look == kOpen      ? panel.openColor
                                       : c.look == kCurrent ? panel.currentColor
                                                            : panel.lockedColor;
    EXPECT_EQ(face->color, expectedFace) << where;
    EXPECT_EQ(number->color, c.look == kLocked ? panel.lockedNumberColor : panel.numberColor) << where;
    // The next case enters the scene again with another count, so both panels are taken down and
    // given a second to go.
    UIManager::Instance().HidePanel<LevelPanel>();
    UIManager::Instance().HidePanel<MainPanel>();
    RunFor(1.0f);
  }
}

// A tap on a locked level shakes its button and says which level opens it;
// nothing is spent and the level select stays.
TEST_F(LevelSelectTest, ALockedLevelShakesAndSaysWhichLevelOpensIt) {
  struct Case {
    Language language;
    const char* notice;
  };
  // With 3 levels unlocked and level 5 tapped, the notice names level 4: the level just before the
  // tapped one, not the highest unlocked.
  for (const Case& c : {Case{Language::English, "Level 5 is locked: win level 4 first"},
                        Case{Language::Chinese, "第5关未解锁!请完成第4关"}}) {
    // Set before the panels open, so that they come up in this language.
    LanguageManager::mLanguage = c.language;
    LevelPanel& levels = OpenLevels(3, 5);
    engine::ui::Button& locked = LevelButton(levels, 5);
    auto* cell = locked.GetComponent<engine::ui::RectTransform>();
    // Taken before the tap, because the shake moves this same position and the check at the end
    // compares with it exactly.
    const engine::Vec2 rest = cell->AnchoredPosition();
    Tap(locked);
    ASSERT_NE(Panel<MsgPanel>(), nullptr) << LanguageName(c.language);
    EXPECT_EQ(Panel<MsgPanel>()->message->text, c.notice);
    // Samples the cell in mid-shake, when it must be over 2 units to one side. Half a second later
    // it must be back exactly where it began.
    RunFor(0.1f);
    EXPECT_GT(std::abs(cell->AnchoredPosition().x - rest.x), 2.0f) << "the cell shakes";
    RunFor(0.5f);
    EXPECT_EQ(cell->AnchoredPosition(), rest) << "and comes back to rest";
    EXPECT_EQ(BrawnManager::Instance().Brawns(), 5);
    EXPECT_EQ(ActiveScene(), "MainScene");
    EXPECT_TRUE(Locked(levels, 5));
    const std::vector<std::string> placements = host.ParametersOf("ADShowNative");
    EXPECT_EQ(std::find(placements.begin(), placements.end(), "108"), placements.end()) << "not the in-game ad";

    // The notice has to be gone before the next tap, and the last check relies on no earlier
    // notice being left over.
    Tap(*Panel<MsgPanel>()->okBtm);
    RunFor(1.0f);
    EXPECT_EQ(Panel<MsgPanel>(), nullptr);
    Tap(LevelButton(levels, 3));
    EXPECT_EQ(ActiveScene(), "LoadScene") << "an open level still starts, without the notice";
    EXPECT_EQ(Panel<MsgPanel>(), nullptr);
  }
}

TEST_F(LevelSelectTest, TheMarkMovesToANewlyUnlockedLevel) {
  LevelPanel& levels = OpenLevels(3, 5);
  Tap(*levels.unlockBtn);
  Frames(30);
  Tap(*Panel<UnlockPanel>()->unLockBtn);
  AnswerVideo(true);
  // The panel was not reopened after the video, so the mark, and the old level's face below, must
  // have been refreshed in place.
  EXPECT_FALSE(LevelButton(levels, 3).Owner().Find("Current")->ActiveSelf());
  EXPECT_TRUE(LevelButton(levels, 4).Owner().Find("Current")->ActiveSelf());
  EXPECT_EQ(LevelButton(levels, 3).Owner().GetComponent<engine::ui::Image>()->color, levels.openColor);
}

TEST_F(LevelSelectTest, MoreUnlockedLevelsThanButtonsOpensEveryButton) {
  LevelPanel& levels = OpenLevels(500, 5);
  // Takes the count from the panel, so buttons added to the template are covered too.
  for (size_t i = 0; i < levels.levelButtons.size(); ++i) EXPECT_FALSE(Locked(levels, static_cast<int>(i) + 1));
}

TEST_F(LevelSelectTest, ChoosingALevelSpendsABrawnAndLoadsItAndWithoutBrawnsNothingStarts) {
  // Level 5 is the highest unlocked and there is exactly one brawn, so the tap must take the count
  // from 1 to 0.
  LevelPanel& levels = OpenLevels(5, 1);
  Tap(LevelButton(levels, 5));
  EXPECT_EQ(BrawnManager::Instance().Brawns(), 0);
  EXPECT_EQ(BrawnManager::Instance().tempLevelId, 5);
  EXPECT_EQ(ActiveScene(), "LoadScene");
  FinishLoading();
  EXPECT_TRUE(log.Contains("关卡:5"));
  EXPECT_EQ(Panel<MainPanel>(), nullptr);
  EXPECT_EQ(Panel<LevelPanel>(), nullptr);
}

TEST_F(LevelSelectTest, WithoutBrawnsTheBrawnPanelIsAskedForAndTheLevelSelectStays) {
  LevelPanel& levels = OpenLevels(5, 0);
  Tap(LevelButton(levels, 2));
  EXPECT_NE(Panel<BrawnPanel>(), nullptr);
  // The refused tap on level 2 must not leave its number behind as the level to play.
  EXPECT_EQ(BrawnManager::Instance().tempLevelId, 1);
  EXPECT_EQ(ActiveScene(), "MainScene");
  EXPECT_NE(Panel<LevelPanel>(), nullptr);
}

TEST_F(LevelSelectTest, PagesWrapAroundBothWays) {
  LevelPanel& levels = OpenLevels(1, 5);
  // Index of the page that is showing, or -1 when none is.
  const auto visible = [&] {
    int shown = -1;
    for (size_t i = 0; i < levels.pages.size(); ++i)
      if (levels.pages[i]->ActiveSelf()) shown = static_cast<int>(i);
    return shown;
  };
  const int last = static_cast<int>(levels.pages.size()) - 1;
  // The panel opens on the first page, so one step back must land on the last, and one step
  // forward from there on the first again.
  Tap(*levels.prevBtn);
  EXPECT_EQ(visible(), last);
  Tap(*levels.nextBtn);
  EXPECT_EQ(visible(), 0);
}

TEST_F(LevelSelectTest, ThePageIndicatorFollowsThePageTurns) {
  LevelPanel& levels = OpenLevels(1, 5);
  ASSERT_EQ(levels.pages.size(), 3u);
  ASSERT_EQ(levels.pageDots.size(), 3u);
  // Finds the lit dot by its colour. The expectation inside fails if a second dot has that colour,
  // and -1 comes back when none has.
  const auto litDot = [&] {
    int lit = -1;
    for (size_t i = 0; i < levels.pageDots.size(); ++i)
      if (levels.pageDots[i]->color == levels.currentDotColor) {
        EXPECT_EQ(lit, -1) << "one dot is lit";
        lit = static_cast<int>(i);
      }
    return lit;
  };
  EXPECT_EQ(levels.pageLabel->text, "1/3");
  EXPECT_EQ(litDot(), 0);
  struct Turn {
    engine::ui::Button* button;
    const char* label;
    int dot;
  };
  // The turns build on one another: pages 1, 2, 3, then round to 1, back round to 3, then 2.
  // Changing one row shifts what the later rows must expect.
  for (const Turn& turn : {Turn{levels.nextBtn.Get(), "2/3", 1}, Turn{levels.nextBtn.Get(), "3/3", 2},
                           Turn{levels.nextBtn.Get(), "1/3", 0}, Turn{levels.prevBtn.Get(), "3/3", 2},
                           Turn{levels.prevBtn.Get(), "2/3", 1}}) {
    Tap(*turn.button);
    EXPECT_EQ(levels.pageLabel->text, turn.label);
    EXPECT_EQ(litDot(), turn.dot) << turn.label;
  }
}

TEST_F(LevelSelectTest, AWatchedUnlockVideoOpensTheNextLevelAtOnce) {
  LevelPanel& levels = OpenLevels(3, 5);
  Tap(*levels.unlockBtn);
  Frames(30);
  ASSERT_NE(Panel<UnlockPanel>(), nullptr);
  Tap(*Panel<UnlockPanel>()->unLockBtn);
  // The tap must already have asked the host for the video, since the answer on the next line
  // stands for the host's reply to it.
  EXPECT_EQ(host.ParametersOf("TestADShowVideo").back(), "unLock");
  AnswerVideo(true);
  EXPECT_EQ(BrawnManager::Instance().Levels(), 4);
  EXPECT_FALSE(Locked(levels, 4));
  EXPECT_EQ(LastAlert(), "Congratulations on successfully unlocking the next level!");
}

TEST_F(LevelSelectTest, AnUnwatchedUnlockVideoChangesNothing) {
  LevelPanel& levels = OpenLevels(3, 5);
  Tap(*levels.unlockBtn);
  Frames(30);
  Tap(*Panel<UnlockPanel>()->unLockBtn);
  AnswerVideo(false);
  EXPECT_EQ(BrawnManager::Instance().Levels(), 3);
  EXPECT_TRUE(Locked(levels, 4));
  EXPECT_EQ(LastAlert(), "Unlock level failed!");
  // Leaves time for a closing panel to disappear, so finding the offer afterwards shows that it
  // really stayed open.
  RunFor(1.0f);
  EXPECT_NE(Panel<UnlockPanel>(), nullptr);
}

}  // namespace
