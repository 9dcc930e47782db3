// The lucky bag's taps against its drain, the operate events that open it,
// the time scale around it and the video that pays after it has gone.
#include <gtest/gtest.h>

#include "engine/runtime/engine.h"
#include "game/luckybag/fd_panel.h"
#include "game/luckybag/fdy_panel.h"
#include "game/luckybag/lucky_prize.h"
#include "game/luckybag/q_operate_function.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/tips_panel.h"
#include "game/ui/ui_manager.h"
#include "tests/support/ui_panel_fixture.h"

namespace {

// Taps on the open button raise btnNum while time drains it, and the tap that brings it to btnMax
// asks the host for a video and sends the panel away. The prize hangs on the host's answer, not on
// the panel, so tests answer after the bag has gone and read the result from the BrawnManager's
// balances. Operate events enter by the same host and end in the same panels. The time scale is
// shared state that the bag stops while it is up and has to give back.
class LuckyBagTest : public testsupport::PanelTest {
 protected:
  // A shown lucky bag past its first frame, needing `taps` taps.
  FDPanel& ShowBag(int taps) {
    FDPanel* panel = UIManager::Instance().ShowPanel<FDPanel>();
    EXPECT_NE(panel, nullptr);
    Frames(2);
    // Set after the first frames, so this is the count that the test's taps are measured against.
    panel->btnMax = taps;
    return *panel;
  }
  std::vector<std::string> Videos() const { return host.ParametersOf("ADShowVideo"); }
  // The coins and brawns paid since `coins` and `brawns`, as a prize of the table or none.
  static std::optional<LuckyPrize> PaidSince(int coins, int brawns) {
    const int paidCoins = BrawnManager::Instance().Coins() - coins;
    const int paidBrawns = BrawnManager::Instance().Brawns() - brawns;
    // Both balances must fit: a coin prize (type 1) has to leave the brawns untouched, and the
    // other way round. A payment of both kinds, or of an amount not in the table, matches nothing.
    for (const LuckyPrize& prize : kLuckyPrizes) {
      const bool isCoins = prize.type == 1;
      if (paidCoins == (isCoins ? prize.count : 0) && paidBrawns == (isCoins ? 0 : prize.count)) return prize;
    }
    return std::nullopt;
  }
};

TEST_F(LuckyBagTest, OpensOnTheTapThatReachesTheNeededCountAndAsksForTheVideoOnce) {
  FDPanel& panel = ShowBag(3);
  int taps = 0;
  // The limit of ten ends the loop if the bag never opens; the count of taps then fails the check
  // below.
  while (Videos().empty() && taps < 10) {
    Tap(*panel.openBtn);
    ++taps;
    if (Videos().empty()) {
      // A tap that brings the count to 3 must open the bag at once. The third tap falls just
      // short, because part of the first two has drained by then.
      EXPECT_LT(panel.btnNum, 3.0f) << "tap " << taps << " reached the count without opening";
    }
  }
  // Four quick taps: three tenths of a tap drained away meanwhile.
  EXPECT_EQ(taps, 4);
  EXPECT_EQ(Videos(), std::vector<std::string>{"Random props"});
  EXPECT_TRUE(panel.IsExiting()) << "the bag closes without waiting for the video";
  Tap(*panel.openBtn);
  EXPECT_EQ(Videos().size(), 1u) << "a tap during the exit opens nothing more";
  RunFor(1.0f);
  EXPECT_EQ(UIManager::Instance().FindPanel<FDPanel>(), nullptr);
}

TEST_F(LuckyBagTest, OneTapASecondNeverOpensItAndTheBarNeverGoesBelowZero) {
  FDPanel& panel = ShowBag(3);
  for (int second = 0; second < 8; ++second) {
    Tap(*panel.openBtn);
    // Together with the frames of the tap itself these make up the second between two taps.
    for (int frame = 0; frame < 58; ++frame) {
      Frames(1);
      // Checked on every frame, as a drain that overshoots could be corrected again by the time
      // the second is over.
      ASSERT_GE(panel.btnNum, 0.0f);
      ASSERT_GE(panel.fdSlider->Value(), 0.0f);
    }
  }
  EXPECT_TRUE(Videos().empty());
  EXPECT_EQ(panel.btnNum, 0.0f) << "a tap a second drains away before the next";
}

TEST_F(LuckyBagTest, TimeScaleIsWhatItWasBeforeTheBagWhicheverWayItGoes) {
  struct Case {
    const char* why;
    float before;
    bool destroyed;  // gone with its canvas object instead of hidden
  };
  const Case cases[] = {
      {"over a running level", 1.0f, false},
      {"over the pause panel: the level stays paused", 0.0f, false},
      {"destroyed while shown", 1.0f, true},
      {"destroyed over the pause panel", 0.0f, true},
  };
  for (const Case& c : cases) {
    // Set before the bag is shown, because this is the value the bag has to find and later
    // restore.
    engine::Time::SetTimeScale(c.before);
    FDPanel& panel = ShowBag(5);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << c.why;
    if (c.destroyed) {
      // Destroying the object skips the panel's own closing, so the time scale has to come back on
      // this way out as well.
      engine::Destroy(&panel.Owner());
    } else {
      RunFor(6.5f);  // the close button grows in after five seconds, on real time
      Tap(*panel.closeBtn);
    }
    RunFor(1.5f);
    EXPECT_EQ(engine::Time::TimeScale(), c.before) << c.why;
    EXPECT_EQ(UIManager::Instance().FindPanel<FDPanel>(), nullptr) << c.why << ": the panel has gone";
  }
}

TEST_F(LuckyBagTest, AVideoAnsweredAfterTheBagHasGonePaysOnePrizeOnce) {
  // Balances are taken before the bag is shown, so whatever is paid later appears as a difference
  // from them.
  const int coins = BrawnManager::Instance().Coins();
  const int brawns = BrawnManager::Instance().Brawns();
  FDPanel& panel = ShowBag(1);
  Tap(*panel.openBtn);
  // Lets the exit finish first, so the answer arrives with no panel left to receive it.
  RunFor(1.0f);
  ASSERT_EQ(UIManager::Instance().FindPanel<FDPanel>(), nullptr);
  AnswerVideo(true);
  const std::optional<LuckyPrize> prize = PaidSince(coins, brawns);
  ASSERT_TRUE(prize.has_value()) << "one prize of the table";
  EXPECT_TRUE(log.Contains("获得道具"));
  EXPECT_TRUE(log.Contains(std::string(prize->logText)));
  ASSERT_NE(UIManager::Instance().FindPanel<TipsPanel>(), nullptr);
  AnswerVideo(true);
  EXPECT_EQ(PaidSince(coins, brawns)->count, prize->count) << "a second answer pays nothing";
}

TEST_F(LuckyBagTest, ARefusedVideoPaysNothing) {
  const int coins = BrawnManager::Instance().Coins();
  const int brawns = BrawnManager::Instance().Brawns();
  // With a needed count of 1 the first tap opens the bag and requests the video that is refused
  // next.
  Tap(*ShowBag(1).openBtn);
  AnswerVideo(false);
  RunFor(1.0f);
  EXPECT_EQ(BrawnManager::Instance().Coins(), coins);
  EXPECT_EQ(BrawnManager::Instance().Brawns(), brawns);
  EXPECT_EQ(UIManager::Instance().FindPanel<TipsPanel>(), nullptr);
}

TEST(LuckyPrizeDraw, DrawsTheFirstSixPrizesOnlyAndEachOfThem) {
  engine::Random::Seed(7);
  std::array<int, kLuckyPrizes.size()> seen{};
  // at() throws on an index outside the table, so a bad draw fails the test instead of writing
  // past the array.
  for (int i = 0; i < 6000; ++i) ++seen.at(static_cast<size_t>(DrawLuckyPrizeIndex()));
  // An even draw gives each of the six about 6000 / 6 = 1000. The bound of 800 leaves room for
  // chance, and the fixed seed makes the outcome repeatable.
  for (int index = 0; index < kLuckyPrizesDrawn; ++index) EXPECT_GT(seen[static_cast<size_t>(index)], 800) << index;
  EXPECT_EQ(seen[6], 0) << "400 coins is listed but never drawn";
}

class OperateEventTest : public testsupport::PanelTest {
 protected:
  // The two templates are what the tags looked up later belong to: LBR leads to the rain's "FDY",
  // RP to the bag's "FD".
  OperateEventTest() {
    operate = engine::CreateObject("QOperateFunction")->AddComponent<QOperateFunction>();
    operate->LBR.path = "UI/Operate/FDY";
    operate->RP.path = "UI/Operate/FD";
  }
  void SendOperate(const std::string& type) {
    // The event comes in as a message from the host, and the frames after it give the panel time
    // to appear.
    host.Inject("callAcceptOperate", type);
    Frames(3);
  }
  QOperateFunction* operate = nullptr;
};

TEST_F(OperateEventTest, EachEventOpensItsPanelAndASecondOneWhileItShowsIsIgnored) {
  SendOperate("Random props");
  FDPanel* bag = UIManager::Instance().FindPanel<FDPanel>();
  ASSERT_NE(bag, nullptr);
  EXPECT_TRUE(log.Contains("接收到类型Random props,请求显示"));
  EXPECT_NE(runtime.FindWithTag("FD"), nullptr);

  // Marks the bag that is up. Showing it afresh would lose this value, while the few frames of the
  // two events drain only a little of it.
  bag->btnNum = 2.0f;
  SendOperate("Lucky bag rain");
  SendOperate("Random props");
  EXPECT_EQ(UIManager::Instance().FindPanel<FDYPanel>(), nullptr) << "one tapping panel at a time";
  EXPECT_EQ(UIManager::Instance().FindPanel<FDPanel>(), bag);
  EXPECT_GT(bag->btnNum, 1.5f) << "the bag up is not shown again from the start";
  EXPECT_TRUE(log.Contains("'Lucky bag rain' ignored: a lucky bag or a rain is already up"));

  // The bag has to be gone completely before the next event, which would otherwise be ignored like
  // the one above.
  UIManager::Instance().HidePanel<FDPanel>();
  RunFor(1.5f);
  EXPECT_EQ(runtime.FindWithTag("FD"), nullptr) << "the bag's template goes with it";
  SendOperate("Lucky bag rain");
  EXPECT_NE(UIManager::Instance().FindPanel<FDYPanel>(), nullptr);
  EXPECT_NE(runtime.FindWithTag("FDY"), nullptr);

  SendOperate("Something else");
  EXPECT_EQ(UIManager::Instance().FindPanel<FDPanel>(), nullptr);
}

}  // namespace
