// The daily sign-in as a player goes through it from the home panel, on the
// virtual clock and a wall clock that the test moves: taps reach the day
// buttons through the input layer and the template's click calls, and the
// scripted native layer answers the rewarded video.
#include "engine/ui/button.h"
#include "game/panels/main_panel.h"
#include "game/signin/sign_panel.h"
#include "game/ui/tips_panel.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

constexpr int64_t kFlowDay = 24 * 60 * 60;

class SignInFlowTest : public testsupport::FlowTest {
 protected:
  SignPanel& OpenSignIn(MainPanel& home) {
    Tap(*home.signBtn);
    Frames(40);  // the entrance
    SignPanel* panel = Panel<SignPanel>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  void CloseSignIn(SignPanel& panel) {
    Tap(*panel.closeBtn);
    RunFor(1.0f);
    EXPECT_EQ(Panel<SignPanel>(), nullptr);
  }
  // The day card's make-up button (child 3) and the sign button inside its
  // current-day look (child 4).
  static engine::ui::Button& MakeUpButton(SignPanel& panel, int day) {
    return *Card(panel, day).Child(3)->GetComponent<engine::ui::Button>();
  }
  static engine::ui::Button& SignButton(SignPanel& panel, int day) {
    return *Card(panel, day).Child(4)->GetComponentInChildren<engine::ui::Button>();
  }
  static engine::SceneObject& Card(SignPanel& panel, int day) {
    return *panel.checkInButtons.at(static_cast<size_t>(day) - 1);
  }
};

TEST_F(SignInFlowTest, TwoDaysInARowThenAMissedDayMadeUpByVideo) {
  Enter("MainScene");
  MainPanel& home = *Panel<MainPanel>();
  ASSERT_EQ(home.coins->text, "0");

  SignPanel* sign = &OpenSignIn(home);
  Tap(SignButton(*sign, 1));
  EXPECT_EQ(ClaimReward(), "200");
  EXPECT_EQ(home.coins->text, "200") << "claiming refreshes the home counters";
  EXPECT_TRUE(Card(*sign, 1).Child(5)->ActiveSelf()) << "day 1 shows signed";
  CloseSignIn(*sign);

  Advance(kFlowDay);
  sign = &OpenSignIn(home);
  ASSERT_TRUE(SignButton(*sign, 2).Owner().ActiveInHierarchy());
  Tap(SignButton(*sign, 2));
  EXPECT_EQ(ClaimReward(), "400");
  EXPECT_EQ(home.coins->text, "600");
  CloseSignIn(*sign);

  // Day 3 is missed; on day 4 it waits to be made up.
  Advance(2 * kFlowDay);
  sign = &OpenSignIn(home);
  Tap(SignButton(*sign, 4));
  EXPECT_EQ(ClaimReward(), "700");
  ASSERT_TRUE(MakeUpButton(*sign, 3).Owner().ActiveInHierarchy());
  Tap(MakeUpButton(*sign, 3));
  EXPECT_EQ(host.ParametersOf("TestADShowVideo"), std::vector<std::string>{"sign"});
  AnswerVideo(true);
  EXPECT_EQ(ClaimReward(), "600");
  EXPECT_EQ(home.coins->text, "1900");
  EXPECT_TRUE(Card(*sign, 3).Child(5)->ActiveSelf()) << "day 3 shows signed";

  // A refused video leaves day 5 to make up.
  Tap(MakeUpButton(*sign, 5));
  AnswerVideo(false);
  EXPECT_EQ(LastAlert(), "Only by watching the complete video can the endorsement be successful!");
  EXPECT_EQ(Panel<TipsPanel>(), nullptr);
  EXPECT_TRUE(MakeUpButton(*sign, 5).Owner().ActiveInHierarchy());
  EXPECT_EQ(home.coins->text, "1900");
}

}  // namespace
