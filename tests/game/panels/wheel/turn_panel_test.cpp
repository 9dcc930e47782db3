// The lucky wheel: the coin spin's price, where the wheel comes to rest,
// the spread of the draw, the five-spin video run, the busy state that
// keeps spins from starting or being cut short, and a wheel closed mid-run.
#include "game/panels/wheel/turn_panel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/localisation/language_manager.h"
#include "game/panels/main_panel.h"
#include "game/panels/shop/get_coins_panel.h"
#include "game/panels/wheel/wheel_prizes.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/tips_panel.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

// Fixture for the wheel tests, which act through taps and the panel's own calls. Two records show
// what a spin paid: the purse in the progress store, compared with the prize table, and the count
// of prize lines in the log. A tap reaches the wheel only when no tips panel lies over it, so the
// usual order is to spin, let it turn, take the prize and let the tips leave.
class TurnPanelTest : public testsupport::FlowTest {
 protected:
  // The purse is set after the scene is entered, so whatever entering does to it is overwritten.
  // 5000 coins pay for ten spins at 500 each, which is why most tests add none of their own.
  TurnPanelTest() {
    Enter("MainScene");
    Progress().SetCoins(5000);
    Progress().SetBrawns(5);
  }
  static BrawnManager& Progress() { return BrawnManager::Instance(); }
  // Opens the wheel from the home panel and lets it come in.
  TurnPanel& Wheel() {
    // An open wheel is handed back without a tap, so a loop may call this on each pass. The home
    // panel's button is pressed only when there is no wheel.
    if (TurnPanel* open = Panel<TurnPanel>()) return *open;
    Tap(*Panel<MainPanel>()->turnBtn);
    Frames(40);
    TurnPanel* wheel = Panel<TurnPanel>();
    EXPECT_NE(wheel, nullptr);
    return *wheel;
  }
  static bool ButtonsLive(const TurnPanel& wheel) {
    return wheel.adDrawBtn->interactable && wheel.coinDrawBtn->interactable && wheel.closeBtn->interactable;
  }
  // Not the opposite of ButtonsLive: while a video is awaited the two draw buttons are dead but
  // close is live, and then both helpers return false. A test of that state has to look at the
  // buttons one by one.
  static bool ButtonsDead(const TurnPanel& wheel) {
    return !wheel.adDrawBtn->interactable && !wheel.coinDrawBtn->interactable && !wheel.closeBtn->interactable;
  }
  // The middle of an element's rectangle as drawn, with the turns of its chain.
  static engine::Vec2 TurnedCentre(engine::SceneObject& element) {
    // The midpoint of a diagonal stays the centre however the element is turned. This relies on
    // the corners being listed in order round the rectangle, so that 0 and 2 are opposite.
    const std::array<engine::Vec2, 4> corners = engine::ui::PlacementOf(element).Corners();
    return (corners[0] + corners[2]) * 0.5f;
  }
  float WheelAngle(const TurnPanel& wheel) const { return wheel.turnTable->GetTransform().LocalEulerAngles().z; }
  // Lets the spin run out; the tips panel then shows its prize.
  void LetItTurn() { RunFor(TurnPanel::kTurnSeconds + 0.2f); }
  // Waits for the tips panel to come in before pressing its button. A failed ASSERT here returns
  // from this helper only, and the calling test goes on. When several prizes are due, one call
  // takes one notice.
  void TakePrize() {
    Frames(40);
    TipsPanel* tips = Panel<TipsPanel>();
    ASSERT_NE(tips, nullptr) << "no prize is shown";
    Tap(*tips->getBtn);
  }
  // Lets the tips panel finish leaving, so a tap reaches the wheel again.
  void LetTipsLeave() { RunFor(1.0f); }
  // Coins and brawns, counted together: what the progress store holds.
  struct Purse {
    int coins, brawns;
  };
  static Purse Held() { return {Progress().Coins(), Progress().Brawns()}; }
  // Works out the expected purse from the prize table and not from what the panel paid, so a wrong
  // payment cannot confirm itself.
  static Purse Plus(Purse purse, int sector) {
    const WheelPrize prize = PrizeOfSector(sector);
    return {purse.coins + prize.coins, purse.brawns + prize.brawns};
  }
  static void ExpectHeld(Purse expected) {
    EXPECT_EQ(Progress().Coins(), expected.coins);
    EXPECT_EQ(Progress().Brawns(), expected.brawns);
  }
  // Counts over the whole test, as the log is not emptied between spins. A test that loops has to
  // compare with the count it took beforehand.
  size_t PrizesLogged() const { return log.Count("奖牌ID:"); }
};

// The cases share one open wheel. Setting the coins at the start of each pass wipes out the prize
// won in the pass before, so the second case really begins at 499.
TEST_F(TurnPanelTest, TheCoinSpinNeedsItsPriceAndNoMore) {
  struct Case {
    const char* why;
    int coins;
    bool spins;
  };
  const Case cases[] = {
      {"exactly the price: the spin leaves 0 coins", 500, true},
      {"one coin short: nothing taken, the coin panel opens", 499, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Progress().SetCoins(c.coins);
    TurnPanel& wheel = Wheel();
    EXPECT_EQ(wheel.price->text, "X500");
    Tap(*wheel.coinDrawBtn);
    EXPECT_EQ(wheel.IsBusy(), c.spins);
    EXPECT_EQ(Panel<GetCoinsPanel>() != nullptr, !c.spins);
    if (c.spins) {
      // The price is taken at the press, before any prize is paid: 500 - 500 = 0. The check must
      // therefore come before LetItTurn, whose prize may add coins.
      EXPECT_EQ(Progress().Coins(), 0);
      EXPECT_EQ(Panel<MainPanel>()->coins->text, "0");
      LetItTurn();
      TakePrize();
      LetTipsLeave();
    } else {
      EXPECT_EQ(Progress().Coins(), c.coins);
      UIManager::Instance().HidePanel<GetCoinsPanel>();
      RunFor(1.0f);
    }
  }
}

TEST_F(TurnPanelTest, TheWheelRestsWithTheDrawnSectorUnderThePointerWhereverItStarts) {
  // Starting angles: at rest, between sectors, just short of a whole turn,
  // and past half a turn (where a shortest-way turn would go the other way).
  const float starts[] = {0.0f, 10.0f, 45.0f, 179.5f, 200.0f, 359.0f};
  TurnPanel& wheel = Wheel();
  // Seeded once the panel is open, so any draw made while opening cannot shift the sequence. The
  // six spins cost 3000 of the fixture's 5000 coins.
  engine::Random::Seed(11);
  for (float start : starts) {
    SCOPED_TRACE(start);
    wheel.turnTable->GetTransform().SetLocalEulerAngles(engine::Vec3(0.0f, 0.0f, start));
    Tap(*wheel.coinDrawBtn);
    ASSERT_TRUE(wheel.IsBusy());
    RunFor(1.0f);
    EXPECT_TRUE(ButtonsDead(wheel)) << "the buttons stay disabled while the wheel turns";
    // Together with the second already run this makes kTurnSeconds + 0.2, the same margin as
    // LetItTurn, so the wheel has come to rest and its prize is showing.
    RunFor(TurnPanel::kTurnSeconds - 0.8f);
    const float rest = RestAngleOfSector(wheel.dwId);
    // The difference is folded into -180 to 180, because angles a whole turn apart are the same
    // rest: 359.99 against a rest of 0 gives -0.01, not 359.99.
    const float off = std::remainder(WheelAngle(wheel) - rest, 360.0f);
    EXPECT_NEAR(off, 0.0f, 0.05f) << "sector " << wheel.dwId;
    // As drawn: the drawn sector's prize stands straight above the wheel's centre, under the pointer.
    const engine::Vec2 centre = TurnedCentre(*wheel.turnTable);
    // Checks the drawn picture as well as the angle. A wheel could read the right angle while its
    // sectors were laid out in another order, and only the prize's place on the screen would show
    // it.
    const engine::Vec2 prize = TurnedCentre(*wheel.turnTable->Find("Sector" + std::to_string(wheel.dwId)));
    EXPECT_NEAR(prize.x, centre.x, 0.5f);
    EXPECT_GT(prize.y, centre.y + 100.0f);
    EXPECT_TRUE(ButtonsDead(wheel)) << "and while the prize shows";
    TakePrize();
    EXPECT_TRUE(ButtonsLive(wheel));
    EXPECT_FALSE(wheel.IsBusy());
    LetTipsLeave();
  }
}

TEST_F(TurnPanelTest, SpinsInARowEachTurnByTheRuleFromTheLastRestAndNeverAWholeTurnMore) {
  // This seed's 24 spins rest on sector 1 twice, once a float's width short of 360.
  Progress().SetCoins(24 * 500);
  TurnPanel& wheel = Wheel();
  engine::Random::Seed(7);
  struct Spin {
    int sector;
    float start, turned;
  };
  std::vector<Spin> spins;
  for (int i = 0; i < 24; ++i) {
    // The start is read before the tap, while the wheel still rests. The loop below adds up how
    // far it turns from there.
    Spin spin{0, WheelAngle(wheel), 0.0f};
    Tap(*wheel.coinDrawBtn);
    spin.sector = wheel.dwId;
    // Summed frame by frame: each frame turns the wheel well under half a turn.
    float last = spin.start;
    // The tips panel marks the end of the spin, so the one from the spin before must be gone
    // first, or this loop would stop at frame 0. The frame limit turns a spin that does not end
    // into a failure instead of a hang.
    for (int frame = 0; !Panel<TipsPanel>(); ++frame) {
      ASSERT_LT(frame, 6 * 60) << "the spin never ends";
      Frames(1);
      // The angle falls as the wheel turns, so last minus current is positive. The remainder mends
      // the step across zero: from 5 to 355 the plain difference is -350, the remainder 10. It
      // holds only while a frame turns the wheel by less than 180 degrees.
      spin.turned += std::remainder(last - WheelAngle(wheel), 360.0f);
      last = WheelAngle(wheel);
    }
    spins.push_back(spin);
    TakePrize();
    LetTipsLeave();
  }
  bool spunFromSectorOne = false;
  for (size_t i = 0; i < spins.size(); ++i) {
    const Spin& spin = spins[i];
    SCOPED_TRACE("spin " + std::to_string(i + 1) + " to sector " + std::to_string(spin.sector));
    const float rest = RestAngleOfSector(spin.sector);
    // Each spin's end is the start recorded for the next one; the last spin has no successor, so
    // the wheel itself is read.
    const float end = i + 1 < spins.size() ? spins[i + 1].start : WheelAngle(wheel);
    EXPECT_NEAR(end, rest, 1e-3f) << "at rest the wheel reads its sector's angle, in [0, 360)";
    // 360 x turns + 360 - rest + start, with 4 or 5 turns, from where the last spin rested.
    const float start = i > 0 ? RestAngleOfSector(spins[i - 1].sector) : spin.start;
    // Solves the rule for the number of turns. For example, from a start of 0 to a rest of 90 with
    // 4 turns the wheel covers 1440 + 360 - 90 = 1710, and (1710 - 360 + 90 - 0) / 360 gives 4
    // back.
    const float turns = (spin.turned - 360.0f + rest - start) / 360.0f;
    EXPECT_TRUE(std::fabs(turns - 4.0f) < 0.01f || std::fabs(turns - 5.0f) < 0.01f) << spin.turned;
    spunFromSectorOne = spunFromSectorOne || (i > 0 && spins[i - 1].sector == 1);
  }
  // Guards the test itself: if the draw changed and this seed no longer left sector 1 for another
  // spin, the wrap near 360 would go unchecked without a sign.
  EXPECT_TRUE(spunFromSectorOne) << "the seed's spins include one from a rest on sector 1";
}

TEST_F(TurnPanelTest, EachOfTheFirstSevenSectorsIsDrawnAboutOneTimeInSevenAndTheEighthNever) {
  TurnPanel& wheel = Wheel();
  engine::Random::Seed(2024);
  constexpr int kDraws = 7000;
  // Indexed by sector number, which counts from 1, so slot 0 stays empty. The two ASSERTs in the
  // loop keep a wrong sector from writing outside the array.
  std::array<int, kWheelSectors + 1> counts{};
  for (int i = 0; i < kDraws; ++i) {
    // The draw is called on its own, with no frame run between calls, so thousands of draws cost
    // no turning time.
    wheel.PlayDraw();
    ASSERT_GE(wheel.dwId, 1);
    ASSERT_LE(wheel.dwId, kWheelSectors);
    ++counts[static_cast<size_t>(wheel.dwId)];
  }
  EXPECT_EQ(counts[8], 0) << "sector 8 is never drawn";
  // Chi-square of the seven counts against 1000 each: with 6 degrees of
  // freedom a fair draw exceeds 22.46 once in a thousand seeds.
  const double expected = kDraws / 7.0;
  double chiSquare = 0.0;
  for (int sector = 1; sector <= 7; ++sector) {
    const double d = counts[static_cast<size_t>(sector)] - expected;
    // Each sector adds its squared distance from 1000 over 1000. Counts of 1100 and 900 with the
    // rest even give 10 + 10 = 20 and pass; 1120 and 880 give 28.8 and fail.
    chiSquare += d * d / expected;
  }
  EXPECT_LT(chiSquare, 22.46);
}

TEST_F(TurnPanelTest, AVideoBuysFiveSpinsThatPayFivePrizesWithTheButtonsDeadThroughout) {
  TurnPanel& wheel = Wheel();
  Tap(*wheel.adDrawBtn);
  EXPECT_EQ(host.ParametersOf("TestADShowVideo").back(), "Draws");
  EXPECT_FALSE(wheel.coinDrawBtn->interactable) << "no coin spin while the video plays";
  EXPECT_FALSE(wheel.adDrawBtn->interactable);
  AnswerVideo(true);
  EXPECT_TRUE(wheel.isFiveDraw);
  // Taken after the video is answered but before the first spin pays, so that it can grow by one
  // table prize per spin.
  Purse expected = Held();
  for (int spin = 1; spin <= TurnPanel::kFiveDraws; ++spin) {
    SCOPED_TRACE(spin);
    RunFor(1.0f);
    EXPECT_TRUE(ButtonsDead(wheel)) << "turning";
    // Pressing during the run starts nothing beside it.
    Tap(*wheel.coinDrawBtn);
    // Called directly because the dead button already stops the tap; these reach the panel's own
    // refusal.
    wheel.PlayTurn();
    wheel.AdPlayTurn();
    RunFor(TurnPanel::kTurnSeconds - 0.8f);
    // The sector is read before the prize is taken, since taking it lets the run go on to its next
    // draw.
    expected = Plus(expected, wheel.dwId);
    ExpectHeld(expected);
    TakePrize();
    // The fifth prize ends the run. The checks below would then find live buttons, and the calls
    // would start a new spin or ask for a new video.
    if (spin == TurnPanel::kFiveDraws) break;
    EXPECT_TRUE(ButtonsDead(wheel)) << "between the run's prizes";
    wheel.PlayTurn();
    wheel.AdPlayTurn();
  }
  Frames(1);
  EXPECT_TRUE(log.Contains("结束抽奖"));
  EXPECT_TRUE(ButtonsLive(wheel)) << "the run is over";
  EXPECT_FALSE(wheel.IsBusy());
  EXPECT_EQ(PrizesLogged(), 5u);
  // AdPlayTurn was called nine more times during the run, five while turning and four between
  // prizes, and none of them reached the host.
  EXPECT_EQ(host.ParametersOf("TestADShowVideo").size(), 1u) << "one video for the run";
  RunFor(6.0f);
  EXPECT_EQ(PrizesLogged(), 5u) << "nothing more turns";
  ExpectHeld(expected);
}

TEST_F(TurnPanelTest, ARefusedVideoStartsNothingAndSaysSoInTheDevicesLanguage) {
  struct Case {
    Language language;
    const char* alert;
  };
  const Case cases[] = {{Language::Chinese, "抽奖失败!"}, {Language::English, "Lottery failed!"}};
  TurnPanel& wheel = Wheel();
  for (const Case& c : cases) {
    // The language is a static shared by the whole test program, so it is set before the press
    // that leads to the alert and put back to English at the end.
    LanguageManager::mLanguage = c.language;
    const Purse before = Held();
    Tap(*wheel.adDrawBtn);
    AnswerVideo(false);
    EXPECT_EQ(LastAlert(), c.alert);
    EXPECT_FALSE(wheel.IsBusy());
    EXPECT_TRUE(ButtonsLive(wheel));
    RunFor(5.0f);
    EXPECT_EQ(PrizesLogged(), 0u);
    ExpectHeld(before);
  }
  LanguageManager::mLanguage = Language::English;
}

TEST_F(TurnPanelTest, ASecondPressCannotStopARunningSpinOrTakeItsCoinsTwice) {
  TurnPanel& wheel = Wheel();
  Tap(*wheel.coinDrawBtn);
  RunFor(1.0f);
  const int drawn = wheel.dwId;
  Tap(*wheel.coinDrawBtn);  // disabled
  wheel.PlayTurn();         // and refused when reached some other way
  EXPECT_EQ(wheel.dwId, drawn);
  EXPECT_EQ(Progress().Coins(), 4500);
  RunFor(TurnPanel::kTurnSeconds);
  EXPECT_EQ(PrizesLogged(), 1u);
  // 5000 less one price is 4500. A second charge would leave 4000, and a second draw would pay by
  // another sector.
  ExpectHeld(Plus({4500, 5}, drawn));
}

TEST_F(TurnPanelTest, AfterARunACoinSpinLocksTheButtonsAgainUntilItsPrizeIsTaken) {
  TurnPanel& wheel = Wheel();
  Tap(*wheel.adDrawBtn);
  AnswerVideo(true);
  for (int spin = 0; spin < TurnPanel::kFiveDraws; ++spin) {
    LetItTurn();
    TakePrize();
  }
  LetTipsLeave();
  ASSERT_TRUE(ButtonsLive(wheel));
  Tap(*wheel.coinDrawBtn);
  // A coin spin must not still count as part of the finished video run. The log count at the end,
  // 5 + 1 = 6, shows that it paid a single prize.
  EXPECT_FALSE(wheel.isFiveDraw);
  EXPECT_TRUE(ButtonsDead(wheel));
  LetItTurn();
  EXPECT_TRUE(ButtonsDead(wheel));
  TakePrize();
  EXPECT_TRUE(ButtonsLive(wheel));
  EXPECT_EQ(PrizesLogged(), 6u);
}

TEST_F(TurnPanelTest, AWheelClosedMidRunPaysWhatItOwesOnceAndKeepsWhatWasPaid) {
  TurnPanel& wheel = Wheel();
  Tap(*wheel.adDrawBtn);
  AnswerVideo(true);
  LetItTurn();
  TakePrize();
  RunFor(1.0f);  // the second spin turns
  // Holds the first prize only. The second spin has started, so at the close one spin in flight
  // and three unmade ones are owed: 5 - 1 = 4.
  const Purse paidSoFar = Held();
  ASSERT_EQ(PrizesLogged(), 1u);

  UIManager::Instance().HidePanel<TurnPanel>();
  EXPECT_EQ(PrizesLogged(), 5u) << "the spin in flight and the three not made are paid at once";
  // Not a strict comparison, because the remaining sectors are not known here and a prize need not
  // add to both coins and brawns.
  EXPECT_GE(Progress().Coins(), paidSoFar.coins);
  EXPECT_GE(Progress().Brawns(), paidSoFar.brawns);
  const Purse settled = Held();
  RunFor(6.0f);
  EXPECT_EQ(Panel<TurnPanel>(), nullptr);
  for (int notice = 0; notice < 4; ++notice) TakePrize();
  RunFor(1.0f);
  EXPECT_EQ(Panel<TipsPanel>(), nullptr) << "four notices, one per prize paid at the close";
  EXPECT_EQ(PrizesLogged(), 5u);
  ExpectHeld(settled);
}

TEST_F(TurnPanelTest, AVideoAnsweredAfterTheWheelHasGonePaysItsFiveSpinsOnce) {
  TurnPanel& wheel = Wheel();
  Tap(*wheel.adDrawBtn);
  // The reference to the wheel must not be used from here on. What follows looks only at the panel
  // lookup, the log and the notices.
  UIManager::Instance().HidePanel<TurnPanel>();
  RunFor(1.0f);
  ASSERT_EQ(Panel<TurnPanel>(), nullptr);
  AnswerVideo(true);
  EXPECT_EQ(PrizesLogged(), 5u);
  AnswerVideo(true);
  EXPECT_EQ(PrizesLogged(), 5u) << "a second answer pays nothing";
  for (int notice = 0; notice < TurnPanel::kFiveDraws; ++notice) TakePrize();
}

TEST_F(TurnPanelTest, AVideoNeverAnsweredLeavesCloseAndTheBackKeyLeavingAndALateAnswerPaysOnce) {
  struct Case {
    const char* how;
    bool backKey;
  };
  const Case cases[] = {{"the close button", false}, {"the back key", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Both passes write to the same log and purse, so each one measures from its own starting
    // point.
    const size_t prizesBefore = PrizesLogged();
    const Purse before = Held();
    TurnPanel& wheel = Wheel();
    Tap(*wheel.adDrawBtn);
    RunFor(10.0f);  // the native layer says nothing
    EXPECT_TRUE(wheel.IsBusy());
    EXPECT_FALSE(wheel.adDrawBtn->interactable) << "one request at a time";
    EXPECT_FALSE(wheel.coinDrawBtn->interactable);
    // This sets waiting for a video apart from turning: close stays live, so a host that does not
    // answer cannot hold the player on the wheel.
    EXPECT_TRUE(wheel.closeBtn->interactable);
    if (c.backKey) {
      engine::Input::FeedBackKey();
      // The key is only fed to the input here; frames have to run before the panels can act on it.
      Frames(2);
    } else {
      Tap(*wheel.closeBtn);
    }
    RunFor(1.0f);
    ASSERT_EQ(Panel<TurnPanel>(), nullptr);
    EXPECT_EQ(PrizesLogged(), prizesBefore) << "nothing was owed at the close";
    ExpectHeld(before);

    AnswerVideo(true);
    EXPECT_EQ(PrizesLogged(), prizesBefore + TurnPanel::kFiveDraws) << "the watched video's five spins";
    const Purse paid = Held();
    AnswerVideo(true);
    AnswerVideo(false);
    RunFor(1.0f);
    EXPECT_EQ(PrizesLogged(), prizesBefore + TurnPanel::kFiveDraws) << "later answers pay nothing";
    ExpectHeld(paid);
    for (int notice = 0; notice < TurnPanel::kFiveDraws; ++notice) TakePrize();
    // The last notice must be gone before the next pass, whose first tap is on the home panel's
    // button beneath it.
    LetTipsLeave();
  }
}

TEST_F(TurnPanelTest, TheWheelPictureCarriesThePrizeTable) {
  TurnPanel& wheel = Wheel();
  for (int sector = 1; sector <= kWheelSectors; ++sector) {
    SCOPED_TRACE(sector);
    engine::SceneObject* prize = wheel.turnTable->Find("Sector" + std::to_string(sector));
    ASSERT_NE(prize, nullptr);
    // The picture is compared with the same table that the payments are checked against, so the
    // amount and icon a player sees match what a sector pays.
    const WheelPrize expected = PrizeOfSector(sector);
    auto* amount = prize->Find("Amount")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(amount->text, std::to_string(expected.count));
    auto* icon = prize->Find("Icon")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(icon->Sprite(), expected.tipsType == 2 ? "UI/Icons/brawn" : "UI/Icons/coin");
    // Turned so that, with the wheel at its rest angle, it stands upright under the pointer.
    const float upright =
        std::remainder(prize->GetTransform().LocalEulerAngles().z + RestAngleOfSector(sector), 360.0f);
    // The prize's own turn and the wheel's rest angle must add up to whole turns. For a wheel
    // resting at 90, a prize turned by 270 gives 360, which folds to 0.
    EXPECT_NEAR(upright, 0.0f, 1e-3f);
  }
}

}  // namespace
