// Brawns come back by time: one per whole 300 s since the stamp, only while
// the result stays at or below the ceiling, and every due check restarts the
// stamp.
#include "engine/runtime/log.h"
#include "tests/support/brawn_manager_fixture.h"

namespace {

// Each test sets a brawn count and a stamp, moves the fixture's clock, calls CheckBrawnRefill and
// reads the result back from the manager or the store. The check works from the seconds since the
// stamp: at 300 or fewer it leaves count and stamp alone, above that it counts whole intervals,
// adds them all or none, and restarts the stamp either way. The ceiling here is 10, so 8 brawns
// after 899 s get 899 / 300 = 2 and reach 10, while 9 after 601 s would reach 11 and stay at 9.
TEST_F(BrawnManagerTest, RefillCheckFromOneStoredState) {
  struct Row {
    const char* why;
    int brawns;
    int64_t stampAge;
    int expectedBrawns;
    bool due;  // the stamp restarts and the display refreshes
  } rows[] = {
      {"one interval just passed", 9, 301, 10, true},
      {"exactly one interval is not yet due", 9, 300, 9, false},
      {"just started", 9, 0, 9, false},
      {"two intervals, one fits: all or nothing", 9, 601, 9, true},
      {"five intervals fill up exactly", 5, 1500, 10, true},
      {"45 minutes away from 3: 9 intervals do not fit", 3, 2700, 3, true},
      {"an hour away from 0: 12 intervals do not fit", 0, 3600, 0, true},
      {"at the ceiling nothing is added", 10, 301, 10, true},
      {"above the ceiling after a reward", 15, 301, 15, true},
      {"clock went back before the stamp", 9, -100, 9, false},
      {"a partial interval beyond the last whole one is dropped", 8, 899, 10, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // The instance is reset before the store is written, so the check starts from this row's
    // values and not from what the previous row left in the manager.
    BrawnManager::ResetInstance();
    Store().SetInt("TestBrawns", row.brawns);
    const std::string stamp = StampSecondsAgo(row.stampAge);
    Store().SetString("TestBrawnsTime", stamp);

    const BrawnRefillCheck check = Manager().CheckBrawnRefill();
    EXPECT_EQ(check.elapsedSeconds, row.stampAge);
    EXPECT_EQ(check.refreshBrawns, row.due);
    EXPECT_EQ(Manager().Brawns(), row.expectedBrawns);
    EXPECT_EQ(Store().GetInt("TestBrawns"), row.expectedBrawns);
    EXPECT_EQ(Store().GetString("TestBrawnsTime"), row.due ? NowStamp() : stamp);
    if (!row.due) {
      // While nothing is due, this is the time already elapsed, not the time left: 300 for the row
      // at exactly one interval, -100 for the clock that went back.
      EXPECT_EQ(Manager().NextGetBrawnsTime(), row.stampAge);
    }
  }
}

// From 0 brawns, 3600 s make 12 intervals, which do not fit and are lost. Had the old stamp been
// kept, the check 301 s later would count 3901 / 300 = 13 and drop them again, so the count could
// never leave 0.
TEST_F(BrawnManagerTest, DroppedRefillRestartsTheIntervalFromTheCheck) {
  Manager().SetBrawns(0);
  Manager().SetGetBrawnsTime(StampSecondsAgo(3600));
  ASSERT_TRUE(Manager().CheckBrawnRefill().refreshBrawns);
  EXPECT_EQ(Manager().Brawns(), 0);

  Advance(300);
  EXPECT_FALSE(Manager().CheckBrawnRefill().refreshBrawns);
  EXPECT_EQ(Manager().Brawns(), 0);
  Advance(1);
  EXPECT_TRUE(Manager().CheckBrawnRefill().refreshBrawns);
  EXPECT_EQ(Manager().Brawns(), 1);
}

TEST_F(BrawnManagerTest, RewardAboveTheCeilingBlocksRefillUntilSpentBelowIt) {
  Manager().SetBrawns(10);
  Manager().SetGetBrawnsTime(NowStamp());
  Manager().AddBrawns(5);
  EXPECT_EQ(Manager().Brawns(), 15);

  // Six level starts, one check per interval after each.
  const int expectedAfterCheck[] = {14, 13, 12, 11, 10, 10};
  // Each round spends one brawn and then offers one. From 15 down to 10 the offer does not fit (10
  // + 1 = 11), so only the spending shows; in the sixth round 9 + 1 = 10 fits and the count holds.
  for (int expected : expectedAfterCheck) {
    Manager().SetBrawns(Manager().Brawns() - 1);
    Advance(301);
    Manager().CheckBrawnRefill();
    EXPECT_EQ(Manager().Brawns(), expected);
  }
  // Two starts, then two intervals at once: 8 + 2 fits.
  Manager().SetBrawns(Manager().Brawns() - 2);
  Advance(601);
  Manager().CheckBrawnRefill();
  EXPECT_EQ(Manager().Brawns(), 10);
}

TEST_F(BrawnManagerTest, ClockGoneBackRefillsOnlyAfterStampPlusInterval) {
  Manager().SetBrawns(5);
  const std::string stamp = NowStamp();
  Manager().SetGetBrawnsTime(stamp);
  Advance(-3600);
  EXPECT_EQ(Manager().CheckBrawnRefill().elapsedSeconds, -3600);
  // The clock now stands exactly 300 s after the stamp, which is not yet due. The earlier check at
  // -3600 s must have left the stamp alone, or this one would see 3900 s and be due.
  Advance(3600 + 300);
  EXPECT_FALSE(Manager().CheckBrawnRefill().refreshBrawns);
  EXPECT_EQ(Manager().GetBrawnsTime(), stamp);
  Advance(1);
  EXPECT_TRUE(Manager().CheckBrawnRefill().refreshBrawns);
  EXPECT_EQ(Manager().Brawns(), 6);
}

TEST_F(BrawnManagerTest, AddBrawnByTimeIsAllOrNothing) {
  Manager().SetBrawns(8);
  // 8 + 3 = 11 passes the ceiling, so nothing is added; the count is not cut off at 10.
  Manager().AddBrawnByTime(3);
  EXPECT_EQ(Manager().Brawns(), 8);
  Manager().AddBrawnByTime(2);
  EXPECT_EQ(Manager().Brawns(), 10);
  EXPECT_EQ(Store().GetInt("TestBrawns"), 10);
}

TEST_F(BrawnManagerTest, UnreadableStampCountsFromNowAndIsReportedOnce) {
  const char* badStamps[] = {"garbage", "", "2024/13/01 00:00:00", "5/17/2024 12:00:00 PM",
                             "2024/05/17 11:00:00 extra"};
  for (const char* bad : badStamps) {
    SCOPED_TRACE(bad);
    BrawnManager::ResetInstance();
    Store().SetInt("TestBrawns", 4);
    Store().SetString("TestBrawnsTime", bad);
    // The capture starts before the first Manager() call of the row, so a report made while the
    // manager is being created is counted too.
    engine::LogCapture log;

    const BrawnRefillCheck check = Manager().CheckBrawnRefill();
    EXPECT_EQ(check.elapsedSeconds, 0);
    EXPECT_FALSE(check.refreshBrawns);
    EXPECT_EQ(log.Count(std::string("unreadable brawn refill stamp \"") + bad + "\""), 1u);
    EXPECT_EQ(Store().GetString("TestBrawnsTime"), NowStamp());
    EXPECT_EQ(Manager().Brawns(), 4);

    // Repaired: the next checks neither report again nor stall the refill.
    Manager().CheckBrawnRefill();
    EXPECT_EQ(log.Lines().size(), 1u);
    Advance(301);
    Manager().CheckBrawnRefill();
    EXPECT_EQ(Manager().Brawns(), 5);
  }
}

}  // namespace
