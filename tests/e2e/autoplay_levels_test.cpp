// The autoplayer plays whole levels of every difficulty to the finish,
// headless, on the virtual clock, through touches only.
#include "tests/support/level_fixture.h"
#include "tools/autoplayer/autoplayer.h"

namespace {

class AutoplayLevelsTest : public testsupport::LevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutoplayLevelsTest, ReachesTheFinish) {
  const int level = GetParam();
  engine::Random::Seed(1000u + static_cast<unsigned>(level));
  LoadLevel(level);
  const autoplay::RunSummary summary = autoplay::PlayLevel(runtime, level);
  EXPECT_TRUE(summary.finished) << autoplay::FormatSummary(summary);
  EXPECT_FALSE(summary.died) << autoplay::FormatSummary(summary);
  // Every ring set breaks once, the start set included; the last one breaks
  // when the ball is 2 below it, which is just after it enters the finish.
  EXPECT_GE(summary.ringsBroken, Tower()->_obstacleCount - 1) << autoplay::FormatSummary(summary);
  EXPECT_LE(summary.ringsBroken, Tower()->_obstacleCount);
  EXPECT_GE(summary.score, summary.ringsBroken) << "each ring is worth 1 to 4 points";
  EXPECT_LE(summary.score, 4 * summary.ringsBroken);
}

INSTANTIATE_TEST_SUITE_P(Tiers, AutoplayLevelsTest, ::testing::Values(1, 6, 21, 41));

}  // namespace
