// The lucky-bag rain: its spawn points in turn, the countdown that ends it
// without a prize, and every way out taking the bags with it.
#include <gtest/gtest.h>

#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "game/luckybag/fdy_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/ui_manager.h"
#include "tests/support/ui_panel_fixture.h"

namespace {

// The panel's open button starts the rain, whose RainAnime then drops bag after bag onto the
// canvas shared by the panels. Bags are thus not children of the panel and have to be cleared
// separately, which is why the tests count them on the canvas after each ending. A rain ends by
// its countdown, by enough taps, or by the panel being closed, hidden or destroyed. Only enough
// taps may lead to a video, and the time scale must return to its earlier value.
class RainTest : public testsupport::PanelTest {
 protected:
  // A rain panel past its first frame with the rain started, needing `taps` bags.
  FDYPanel& StartRain(int taps) {
    FDYPanel* panel = UIManager::Instance().ShowPanel<FDYPanel>();
    EXPECT_NE(panel, nullptr);
    Frames(40);  // the entrance: the spawn points stand still from here on
    panel->btnMax = taps;
    panel->openBtn->onClick.Raise();
    Frames(2);
    return *panel;
  }
  // The bags on the shared canvas.
  static int BagsOnCanvas() {
    int bags = 0;
    // Destroyed objects can stay in the child list until the frame ends, so those already marked
    // are left out.
    for (const engine::SceneObject* child : UIManager::Instance().canvasTrans->Children())
      if (child->Name() == "FDBtn" && !child->Destroying()) ++bags;
    return bags;
  }
  std::vector<std::string> Videos() const { return host.ParametersOf("ADShowVideo"); }
};

TEST_F(RainTest, BagsComeFromTheSpawnPointsInTurnWrappingToTheFirst) {
  FDYPanel& panel = StartRain(99);
  RainAnime& rain = *panel.rainAnime;
  const auto& points = rain.italicPostions;
  ASSERT_GE(points.size(), 2u);
  // Two full rounds and one more bag, so the step from the last point back to the first is seen
  // twice.
  const size_t wanted = points.size() * 2 + 1;
  std::vector<engine::Vec2> starts;
  engine::Vec3 last = rain.DownLine;
  // DownLine is the start moved by DidLine on both axes, so adding DidLine gives the spawn
  // position back.
  starts.push_back({rain.DownLine.x + rain.DidLine, rain.DownLine.y + rain.DidLine});
  while (starts.size() < wanted) {
    // A new bag is noticed by its changed DownLine, which works as long as neighbouring points
    // differ.
    ASSERT_TRUE(FramesUntil([&] { return rain.DownLine != last; }, 60)) << "a bag every 0.4 s";
    last = rain.DownLine;
    starts.push_back({last.x + rain.DidLine, last.y + rain.DidLine});
  }
  const engine::Vec2 canvas = engine::ui::PlacementOf(*UIManager::Instance().canvasTrans).pivotPoint;
  for (size_t i = 0; i < starts.size(); ++i) {
    // The points are measured from the canvas's pivot to compare with the bags' positions. The
    // remainder picks the point: with three of them, bag 3 belongs to point 0 again.
    const engine::Vec2 point = engine::ui::PlacementOf(*points[i % points.size()]).pivotPoint - canvas;
    EXPECT_NEAR(starts[i].x, point.x, 0.01f) << "bag " << i;
    EXPECT_NEAR(starts[i].y, point.y, 0.01f) << "bag " << i;
  }
}

TEST_F(RainTest, ARainThatRunsOutPaysNothingRemovesEveryBagAndGivesTheTimeBack) {
  const int coins = BrawnManager::Instance().Coins();
  FDYPanel& panel = StartRain(99);
  // The Ref turns empty when the panel is destroyed, so it can be asked afterwards, unlike the
  // plain reference.
  const engine::Ref<FDYPanel> held = &panel;
  RunFor(10.0f);
  EXPECT_GT(BagsOnCanvas(), 0);
  EXPECT_EQ(panel.rainAnime->timeText->text, "10");
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // With the 10 seconds before it this makes 20.5, just past the end of the countdown that showed
  // 10 halfway. It runs on although the time scale is 0.
  RunFor(10.5f);
  EXPECT_TRUE(log.Contains("红包雨结束"));
  RunFor(1.0f);
  EXPECT_FALSE(held) << "the panel has gone";
  EXPECT_EQ(BagsOnCanvas(), 0);
  EXPECT_TRUE(Videos().empty());
  EXPECT_EQ(BrawnManager::Instance().Coins(), coins);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(RainTest, ARainOverThePausePanelLeavesTheLevelPausedWhenItRunsOut) {
  // The pause comes first, so 0 is the value the rain finds and has to leave behind.
  engine::Time::SetTimeScale(0.0f);
  const engine::Ref<FDYPanel> held = &StartRain(99);
  RunFor(21.0f);
  EXPECT_FALSE(held) << "gone at once: its fade would wait for game time";
  EXPECT_EQ(BagsOnCanvas(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_F(RainTest, EveryWayOutClearsTheBagsAndABagTappedAfterTheRainCountsNothing) {
  struct Case {
    const char* way;
    void (*leave)(FDYPanel&);
    bool hides;  // else the panel lives to the frame's end, its rain still on
  };
  const Case cases[] = {
      {"close button", [](FDYPanel& p) { p.closeBtn->onClick.Raise(); }, true},
      {"hidden by the panel manager", [](FDYPanel&) { UIManager::Instance().HidePanel<FDYPanel>(); }, true},
      {"destroyed", [](FDYPanel& p) { engine::Destroy(&p.Owner()); }, false},
  };
  for (const Case& c : cases) {
    FDYPanel& panel = StartRain(99);
    RunFor(3.0f);
    ASSERT_GT(panel.rainAnime->buttons.size(), 0u) << c.way;
    // Held through a Ref because leaving may free the bag, and the tap below must then be skipped.
    const engine::Ref<engine::SceneObject> bag = panel.rainAnime->buttons.front();
    // Taken before leaving, so a tap counted after the end would show as a difference.
    const int tapped = panel.btnNum;
    c.leave(panel);
    // The same frame, before the bag is freed: its tap finds the rain over.
    if (bag) bag->GetComponent<engine::ui::Button>()->onClick.Raise();
    if (c.hides) {
      EXPECT_EQ(panel.btnNum, tapped) << c.way;
    }
    RunFor(1.5f);
    EXPECT_EQ(BagsOnCanvas(), 0) << c.way;
    EXPECT_EQ(UIManager::Instance().FindPanel<FDYPanel>(), nullptr) << c.way;
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << c.way;
  }
  EXPECT_TRUE(Videos().empty());
}

TEST_F(RainTest, TheTapThatReachesTheCountClearsTheRainAndAsksForTheVideo) {
  FDYPanel& panel = StartRain(3);
  RunFor(2.0f);
  // Calls the handler directly, so the count does not depend on which bags are on the canvas.
  for (int i = 0; i < 2; ++i) panel.OnBtnClick();
  EXPECT_TRUE(Videos().empty());
  panel.OnBtnClick();
  EXPECT_EQ(Videos(), std::vector<std::string>{"Lucky bag rain"});
  // One tap beyond the needed three must not ask for a second video.
  panel.OnBtnClick();
  EXPECT_EQ(Videos().size(), 1u) << "the rain is over";
  RunFor(1.5f);
  EXPECT_EQ(BagsOnCanvas(), 0);
  EXPECT_EQ(UIManager::Instance().FindPanel<FDYPanel>(), nullptr);
}

}  // namespace
