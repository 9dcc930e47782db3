// The playtest's process pool: every run in a child process of its own,
// the results in the order of the runs, and a run whose process dies comes
// back as crashed without costing the others.
#include "tools/playtest/run_pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using playtest::Outcome;
using playtest::RunResult;

TEST(RunPoolTest, ResultsComeBackInTheOrderOfTheRunsWhateverOrderTheyEnd) {
  const std::vector<RunResult> results = playtest::RunInProcesses(7, 3, [](int i) {
    usleep(static_cast<useconds_t>((7 - i) * 2000));  // the later runs end first
    RunResult r;
    r.outcome = Outcome::Won;
    r.ringsBroken = i * 10;
    return r;
  });
  ASSERT_EQ(results.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(results[static_cast<size_t>(i)].outcome, Outcome::Won);
    EXPECT_EQ(results[static_cast<size_t>(i)].ringsBroken, i * 10);
  }
}

TEST(RunPoolTest, ARunWhoseProcessDiesIsCrashedAndTheOthersComeBack) {
  const std::vector<RunResult> results = playtest::RunInProcesses(3, 2, [](int i) {
    if (i == 1) _exit(3);
    RunResult r;
    r.outcome = Outcome::Died;
    return r;
  });
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].outcome, Outcome::Died);
  EXPECT_EQ(results[1].outcome, Outcome::Crashed);
  EXPECT_EQ(results[2].outcome, Outcome::Died);
}

TEST(RunPoolTest, TheUsableCoresAreThoseOfTheAffinityMask) {
  cpu_set_t set;
  CPU_ZERO(&set);
  ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  EXPECT_EQ(playtest::UsableCores(), CPU_COUNT(&set));
}

}  // namespace
