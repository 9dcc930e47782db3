// The start and loading screens and the scene order they drive.
#include <gtest/gtest.h>

#include "game/panels/load_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/start_panel.h"
#include "game/progress/brawn_manager.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

// Drives the start and loading screens through simulated time and checks which scene is active
// before and after their bars end. Pictures are answered by slot through the fixture, and a
// level's number is set before its loading scene is entered.
class LoadingTest : public testsupport::FlowTest {};

TEST_F(LoadingTest, TheGateLeadsToTheStartScreenWhoseBarRunsIntoTheHomeScene) {
  runtime.Scenes().LoadScene(0);
  Frames(3);
  EXPECT_EQ(runtime.Scenes().ActiveScene().buildIndex, 1);
  StartPanel* start = Panel<StartPanel>();
  ASSERT_NE(start, nullptr);
  AnswerNoPicture(1);
  EXPECT_TRUE(log.Contains("未获得开始页面图片"));
  RunFor(2.0f);
  EXPECT_EQ(start->bgImg->color, (engine::Color{0.0f, 0.0f, 0.0f, 1.0f})) << "stays black while the bar runs";
  EXPECT_TRUE(start->slider->Owner().ActiveSelf());
  EXPECT_EQ(ActiveScene(), "StartScene");
  RunFor(1.6f);
  EXPECT_EQ(ActiveScene(), "MainScene");
  Frames(2);
  EXPECT_NE(Panel<MainPanel>(), nullptr);
  RunFor(1.0f);
  EXPECT_EQ(Panel<StartPanel>(), nullptr);
}

TEST_F(LoadingTest, TheLoadingBarTakesTwoLoadSpeedsAfterItsFadeIn) {
  Enter("LoadHomeScene");
  LoadPanel* loading = Panel<LoadPanel>();
  ASSERT_NE(loading, nullptr);
  loading->loadSpeed = 2.0f;
  // loadSpeed is a duration: the bar takes one of them to reach about 0.6 and another for the
  // rest. This stops at 3.45 s, just before the first ends; 2.1 s more make 5.55 s, just past 0.5
  // + 1 + 2 * 2 = 5.5 s.
  RunFor(0.5f + 1.0f + 2.0f - 0.05f);
  EXPECT_NEAR(loading->slider->Value(), 0.6f, 0.02f);
  EXPECT_EQ(ActiveScene(), "LoadHomeScene");
  RunFor(2.1f);
  EXPECT_EQ(ActiveScene(), "MainScene");
}

TEST_F(LoadingTest, TheLevelLoadingSceneNamesTheLevelBeforeTheGameSceneLoads) {
  BrawnManager::Instance().tempLevelId = 7;
  Enter("LoadScene");
  AnswerPicture(2);
  EXPECT_EQ(Panel<LoadPanel>()->bgImg->color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  RunFor(3.6f);
  EXPECT_TRUE(log.Contains("关卡:7"));
  EXPECT_EQ(ActiveScene(), "GameScene");
}

}  // namespace
