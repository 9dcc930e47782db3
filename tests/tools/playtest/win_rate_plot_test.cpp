// The playtest's plot and table: each tier's win rate at its height over
// its levels, in its player's colour; the figures of a tier's runs.
#include "tools/playtest/win_rate_plot.h"

#include <gtest/gtest.h>

#include "tools/playtest/report.h"

namespace {

using playtest::Tier;

// Whether a pixel near (x, y) has exactly the colour 0xRRGGBB.
bool ColourNear(const engine::Picture& picture, int x, int y, unsigned colour) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const uint8_t* p = &picture.rgba[static_cast<size_t>(((y + dy) * picture.width + x + dx) * 4)];
      if (p[0] == (colour >> 16 & 0xFF) && p[1] == (colour >> 8 & 0xFF) && p[2] == (colour & 0xFF)) return true;
    }
  return false;
}

TEST(WinRatePlotTest, EachTiersRateStandsAtItsHeightOverItsLevels) {
  const Tier early{1, 3, false}, late{41, 50, true};
  const engine::Picture plot = playtest::DrawWinRatePlot(
      {{"all", 0xCC0000, {{early, 1.0}, {late, 1.0}}}, {"none", 0x0000CC, {{early, 0.0}, {late, 0.0}}}}, "test");
  ASSERT_GT(plot.width, 0);
  // The plot area: 80 px from the left, 240 from the right, 60 from the
  // top, 70 from the bottom; levels 1 to 50 across, 0 to 100 % up.
  const int left = 80, right = plot.width - 240, top = 60, bottom = plot.height - 70;
  const auto levelX = [&](float level) { return left + static_cast<int>((level - 1.0f) / 49.0f * (right - left)); };
  EXPECT_TRUE(ColourNear(plot, levelX(2), top, 0xCC0000)) << "100 % at the top over levels 1-3";
  EXPECT_TRUE(ColourNear(plot, levelX(45), top, 0xCC0000));
  EXPECT_TRUE(ColourNear(plot, levelX(2), bottom, 0x0000CC)) << "0 % at the bottom";
  EXPECT_FALSE(ColourNear(plot, levelX(2), bottom, 0xCC0000));
  EXPECT_FALSE(ColourNear(plot, levelX(2), (top + bottom) / 2, 0xCC0000)) << "nothing half-way up";
}

TEST(TierFiguresTest, CountsOutcomesCausesAndRestsAndTakesMedians) {
  using playtest::DeathCause;
  using playtest::Outcome;
  const auto run = [](Outcome outcome, DeathCause cause, double seconds, int rests) {
    playtest::RunResult r;
    r.outcome = outcome;
    r.cause = cause;
    r.seconds = seconds;
    r.rests = rests;
    r.restSeconds = rests * 2.0;
    return r;
  };
  const playtest::TierFigures f = playtest::Summarise({
      run(Outcome::Won, DeathCause::None, 30.0, 0),
      run(Outcome::Won, DeathCause::None, 40.0, 1),
      run(Outcome::Died, DeathCause::Late, 5.0, 0),
      run(Outcome::Died, DeathCause::Turning, 7.0, 0),
      run(Outcome::Unfinished, DeathCause::None, 180.0, 3),
      run(Outcome::Crashed, DeathCause::None, 0.0, 0),
  });
  EXPECT_EQ(f.runs, 6);
  EXPECT_EQ(f.wins, 2);
  EXPECT_DOUBLE_EQ(f.WinRate(), 2.0 / 6.0) << "a crashed run counts as a run not won";
  EXPECT_EQ(f.late, 1);
  EXPECT_EQ(f.turning, 1);
  EXPECT_EQ(f.misaim, 0);
  EXPECT_EQ(f.unfinished, 1);
  EXPECT_EQ(f.crashed, 1);
  EXPECT_DOUBLE_EQ(f.medianSeconds, 30.0) << "of 5, 7, 30, 40, 180: the crashed run has no time";
  EXPECT_DOUBLE_EQ(f.medianWinSeconds, 35.0);
  EXPECT_EQ(f.rests, 4);
  EXPECT_EQ(f.runsWithRests, 2);
  EXPECT_DOUBLE_EQ(f.longestRunRestSeconds, 6.0);
}

}  // namespace
