// The lucky wheel as a player goes through it from the home panel, on the
// virtual clock: taps reach the buttons through the input layer, the wheel
// turns its four seconds, the prize is taken in the tips panel and the home
// panel's counters show what it paid.
#include "engine/ui/button.h"
#include "game/panels/main_panel.h"
#include "game/panels/wheel/turn_panel.h"
#include "game/panels/wheel/wheel_prizes.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/tips_panel.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

class WheelFlowTest : public testsupport::FlowTest {};

TEST_F(WheelFlowTest, HomeToWheelToACoinSpinToItsPrizeTaken) {
  Enter("MainScene");
  BrawnManager::Instance().SetCoins(800);
  BrawnManager::Instance().SetBrawns(3);
  MainPanel& home = *Panel<MainPanel>();
  home.ChangeCoins();
  home.ChangeBrawn();

  Tap(*home.turnBtn);
  Frames(40);
  TurnPanel* wheel = Panel<TurnPanel>();
  ASSERT_NE(wheel, nullptr);
  Tap(*wheel->coinDrawBtn);
  EXPECT_EQ(home.coins->text, "300") << "the price leaves at once";

  ASSERT_TRUE(FramesUntil([&] { return Panel<TipsPanel>() != nullptr; }, 6 * 60));
  const WheelPrize prize = PrizeOfSector(wheel->dwId);
  TipsPanel& tips = *Panel<TipsPanel>();
  EXPECT_EQ(tips.countText->text, std::to_string(prize.count));
  Frames(40);
  Tap(*tips.getBtn);
  RunFor(1.0f);
  EXPECT_EQ(Panel<TipsPanel>(), nullptr);
  EXPECT_EQ(home.coins->text, std::to_string(300 + prize.coins));
  EXPECT_EQ(home.brawns->text, std::to_string(3 + prize.brawns) + "/10");
  EXPECT_TRUE(wheel->coinDrawBtn->interactable);

  Tap(*wheel->closeBtn);
  RunFor(1.0f);
  EXPECT_EQ(Panel<TurnPanel>(), nullptr);
}

}  // namespace
