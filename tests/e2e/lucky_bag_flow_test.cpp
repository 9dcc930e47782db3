// The lucky bag and the rain as a player meets them: the scripted native
// layer sends an operate event to the home scene, the player taps through
// the input layer, the native layer answers the video and the prize shows
// on the home counters.
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/luckybag/fd_panel.h"
#include "game/luckybag/fdy_panel.h"
#include "game/panels/main_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/tips_panel.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

// Both tests run the same path: note the home counters, inject an operate event, tap until the
// panel has had enough, check which video was asked for, let the panel leave, answer the video and
// claim. The prize is not fixed, so the tests only require that the counters differ from the text
// noted at the start.
class LuckyBagFlowTest : public testsupport::FlowTest {
 protected:
  void SendOperate(const std::string& type) {
    host.Inject("callAcceptOperate", type);
    Frames(40);  // the entrance
  }
  // Joins both counters into one text, so a prize of either kind changes it.
  std::string Counters(MainPanel& home) { return home.coins->text + " coins, " + home.brawns->text; }
  // A bag of the rain fully inside the canvas, or null.
  static engine::ui::Button* BagOnScreen(FDYPanel& rain) {
    // The margins are strict and in canvas units: on a canvas spanning 0 to 1920 in y, a bag must
    // lie wholly between 200 and 1720.
    const engine::ui::Rect screen = engine::ui::PlacementOf(*UIManager::Instance().canvasTrans).CanvasRect();
    for (const auto& bag : rain.rainAnime->buttons) {
      if (!bag) continue;
      const engine::ui::Rect r = engine::ui::PlacementOf(*bag).CanvasRect();
      if (r.min.x > screen.min.x + 40 && r.max.x < screen.max.x - 40 && r.min.y > screen.min.y + 200 &&
          r.max.y < screen.max.y - 200)
        return bag->GetComponent<engine::ui::Button>();
    }
    return nullptr;
  }
};

TEST_F(LuckyBagFlowTest, OperateEventThenTapsThenVideoThenPrize) {
  Enter("MainScene");
  MainPanel& home = *Panel<MainPanel>();
  const std::string before = Counters(home);
  SendOperate("Random props");
  FDPanel* bag = Panel<FDPanel>();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  size_t taps = 0;
  // Stops once the panel starts to exit, so taps holds the number actually made; 12 only keeps a
  // panel that never exits from looping forever.
  for (; taps < 12 && !bag->IsExiting(); ++taps) Tap(*bag->openBtn);
  EXPECT_GE(taps, static_cast<size_t>(bag->btnMax));
  EXPECT_EQ(host.ParametersOf("ADShowVideo"), std::vector<std::string>{"Random props"});
  EXPECT_EQ(host.ParametersOf("onVibrateShort").size(), taps) << "every tap vibrates";
  // Lets the exit play out; bag must not be used after this, as the panel is gone.
  RunFor(1.0f);
  EXPECT_EQ(Panel<FDPanel>(), nullptr);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  AnswerVideo(true);
  EXPECT_NE(ClaimReward(), "no reward notice");
  EXPECT_NE(Counters(home), before) << "the prize shows on the home counters";
}

TEST_F(LuckyBagFlowTest, RainEventThenBagsTappedThenVideoThenPrize) {
  Enter("MainScene");
  MainPanel& home = *Panel<MainPanel>();
  const std::string before = Counters(home);
  SendOperate("Lucky bag rain");
  FDYPanel* rain = Panel<FDYPanel>();
  ASSERT_NE(rain, nullptr);
  Tap(*rain->openBtn);
  const int needed = rain->btnMax;
  for (int tapped = 0; tapped < needed; ++tapped) {
    engine::ui::Button* target = nullptr;
    // The condition also sets target, looked up afresh for each tap because the bags move.
    ASSERT_TRUE(FramesUntil([&] { return (target = BagOnScreen(*rain)) != nullptr; }, 240)) << "bag " << tapped;
    const int counted = rain->btnNum;
    Tap(*target);
    // The tap that ends the rain passes through RainOver, whatever the count then reads.
    ASSERT_TRUE(rain->btnNum == counted + 1 || rain->RainOver()) << "bag " << tapped << " was not hit";
  }
  EXPECT_EQ(host.ParametersOf("ADShowVideo"), std::vector<std::string>{"Lucky bag rain"});
  RunFor(1.0f);
  EXPECT_EQ(Panel<FDYPanel>(), nullptr);
  AnswerVideo(true);
  EXPECT_NE(ClaimReward(), "no reward notice");
  EXPECT_NE(Counters(home), before);
}

}  // namespace
