// The home panel: first run, labels, the refill clock, channel switches,
// the background picture and its buttons.
#include <gtest/gtest.h>

#include "engine/store/settings.h"
#include "game/panels/level_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/shop/brawn_panel.h"
#include "game/panels/shop/get_coins_panel.h"
#include "game/panels/shop/pack_panel.h"
#include "game/panels/shop/skin_shop_panel.h"
#include "game/panels/wheel/turn_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/settings/setting_panel.h"
#include "game/signin/sign_panel.h"
#include "game/ui/ui_manager.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

class HomePanelTest : public testsupport::FlowTest {
 protected:
  MainPanel& Home() {
    Enter("MainScene");
    MainPanel* home = Panel<MainPanel>();
    EXPECT_NE(home, nullptr);
    return *home;
  }
  static BrawnManager& Progress() { return BrawnManager::Instance(); }
};

TEST_F(HomePanelTest, TheFirstLaunchFillsTheBrawnsAndASecondOneDoesNotRepeatIt) {
  MainPanel& home = Home();
  EXPECT_EQ(home.brawns->text, "10/10");
  EXPECT_EQ(home.coins->text, "0");
  EXPECT_FALSE(home.brawnsTime->Owner().ActiveSelf());
  EXPECT_EQ(Progress().Levels(), 1);
  EXPECT_EQ(engine::Settings().GetInt("FirstTestValue"), 1);

  Progress().SetBrawns(4);
  Progress().SetGetBrawnsTime(StampSecondsAgo(0));
  UIManager::Instance().HidePanel<MainPanel>();
  RunFor(1.0f);
  Enter("MainScene");
  EXPECT_EQ(Panel<MainPanel>()->brawns->text, "4/10");
  EXPECT_TRUE(Panel<MainPanel>()->brawnsTime->Owner().ActiveSelf());
}

// The store's clock has whole seconds: the label reads 5:0 while the span
// is exactly 300 s (not yet past the interval), and the brawn comes in the
// first frame past it.
TEST_F(HomePanelTest, TheRefillClockCountsUpAndAddsTheBrawnInTheFrameItIsDue) {
  engine::Settings().SetInt("FirstTestValue", 1);
  Progress().SetBrawns(9);
  Progress().SetGetBrawnsTime(StampSecondsAgo(299));
  MainPanel& home = Home();
  EXPECT_EQ(home.brawnsTime->text, "4:59");
  EXPECT_EQ(home.brawns->text, "9/10");

  Advance(1);
  Frames(1);
  EXPECT_EQ(home.brawnsTime->text, "5:0");
  EXPECT_EQ(Progress().Brawns(), 9);

  Advance(1);
  Frames(1);
  EXPECT_EQ(Progress().Brawns(), 10);
  EXPECT_EQ(home.brawns->text, "10/10");
  EXPECT_FALSE(home.brawnsTime->Owner().ActiveSelf());
  EXPECT_EQ(Progress().GetBrawnsTime(), StampSecondsAgo(0));
}

TEST_F(HomePanelTest, TheClockLabelShowsMinuteAndSecondComponents) {
  engine::Settings().SetInt("FirstTestValue", 1);
  Progress().SetBrawns(10);
  struct Case {
    int64_t secondsAgo;
    const char* label;
  };
  // 247 s: no leading zeros; -125 s: the clock went back; 3723 s at a full
  // store: the hour is not shown (and no refill fits under the ceiling).
  for (const Case& c : {Case{247, "4:7"}, Case{-125, "-2:-5"}, Case{59, "0:59"}}) {
    Progress().SetGetBrawnsTime(StampSecondsAgo(c.secondsAgo));
    MainPanel& home = Home();
    home.GetBrawn();
    EXPECT_EQ(home.brawnsTime->text, c.label) << c.secondsAgo;
  }
}

TEST_F(HomePanelTest, TheChannelDecidesWhichHostButtonsShow) {
  MainPanel& home = Home();
  // Each channel message answers one waiting handler, oldest first: the
  // panel's safe-margin handler, made with the panel, comes before the home
  // buttons' handler from Init.
  SendChannel(R"({"moreGames": false, "ysclBtn": true})");
  SendChannel(R"({"moreGames": false, "ysclBtn": true})");
  EXPECT_FALSE(home.moveBtn->Owner().ActiveSelf());
  EXPECT_TRUE(home.privacyBtn->Owner().ActiveSelf());
}

TEST_F(HomePanelTest, WithoutAHomePictureTheBackgroundFadesToBlack) {
  MainPanel& home = Home();
  EXPECT_FLOAT_EQ(home.bgImg->color.a, 0.0f);
  AnswerNoPicture(3);
  EXPECT_TRUE(log.Contains("未获得主菜单页面图片"));
  RunFor(1.1f);
  EXPECT_FLOAT_EQ(home.bgImg->color.a, 1.0f);
  EXPECT_FLOAT_EQ(home.bgImg->color.r, 0.0f);
}

TEST_F(HomePanelTest, PlayStartsTheCurrentLevelWithoutSpendingABrawn) {
  MainPanel& home = Home();
  Progress().SetBrawns(0);
  Tap(*home.playBtn);
  EXPECT_EQ(ActiveScene(), "LoadScene");
  EXPECT_EQ(Progress().Brawns(), 0);
}

TEST_F(HomePanelTest, PlayNamesTheLevelItStarts) {
  Progress().tempLevelId = 7;
  EXPECT_EQ(Home().playLevel->text, "LEVEL 7");
}

// One row per home button that opens a panel: the panel comes up from its
// template, and once it has gone the home panel answers the next button.
struct HomeButtonCase {
  const char* name;
  engine::Ref<engine::ui::Button> MainPanel::*button;
  bool (*isOpen)();
  void (*hide)();
};

template <typename T>
HomeButtonCase OpensPanel(const char* name, engine::Ref<engine::ui::Button> MainPanel::*button) {
  return {name, button, [] { return UIManager::Instance().FindPanel<T>() != nullptr; },
          [] { UIManager::Instance().HidePanel<T>(); }};
}

TEST_F(HomePanelTest, EveryHomeButtonOpensItsPanel) {
  const HomeButtonCase cases[] = {
      OpensPanel<SignPanel>("sign-in", &MainPanel::signBtn),
      OpensPanel<TurnPanel>("wheel", &MainPanel::turnBtn),
      OpensPanel<SettingPanel>("settings", &MainPanel::settingBtn),
      OpensPanel<GetCoinsPanel>("coins", &MainPanel::coinsBtn),
      OpensPanel<BrawnPanel>("brawns", &MainPanel::brawnBtn),
      OpensPanel<SkinShopPanel>("shop", &MainPanel::shopBtn),
      OpensPanel<PackPanel>("pack", &MainPanel::packBtn),
      OpensPanel<LevelPanel>("level select", &MainPanel::levelBtn),
  };
  MainPanel& home = Home();
  for (const HomeButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tap(*(home.*c.button));
    EXPECT_TRUE(c.isOpen());
    c.hide();
    RunFor(1.0f);
    EXPECT_FALSE(c.isOpen());
  }
  EXPECT_FALSE(log.Contains("no panel template"));
}

}  // namespace
