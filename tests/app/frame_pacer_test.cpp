// The windowed loop's pacing on a virtual clock: a simulated display whose
// swaps wait for its next refresh, or return at once as Xvfb's do, and
// frames of a given cost. No window, no sleeping for real.
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime/log.h"

namespace {

class VirtualPacerClock final : public PacerClock {
 public:
  double Now() override { return now; }
  void SleepUntil(double seconds) override {
    slept += std::max(0.0, seconds - now);
    now = std::max(now, seconds);
  }
  double now = 100.0;
  double slept = 0.0;
};

struct SimulatedDisplay {
  int hz = 60;
  bool swapsWait = true;  // vsync in effect: a swap returns at the next refresh
};

// A windowed loop over the simulated display, paced or not; each frame's
// work is given in seconds.
class PacedLoop {
 public:
  PacedLoop(SimulatedDisplay display, std::optional<FramePacerDef> def) : m_display(display) {
    if (def) m_pacer.emplace(m_clock, *def);
  }

  void Frames(int count, double work) {
    for (int i = 0; i < count; ++i) Frame(work);
  }
  void Frame(double work) {
    const double start = m_clock.now;
    m_starts.push_back(start);
    m_clock.now += work;
    if (m_display.swapsWait) {
      const double refresh = 1.0 / m_display.hz;
      m_clock.now = std::ceil(m_clock.now / refresh - 1e-9) * refresh;
    }
    if (m_pacer) m_pacer->EndFrame(start);
  }
  // Frames a second over the last `count` frames started.
  double RateOverLast(int count) const {
    const size_t n = m_starts.size();
    return count / (m_clock.now - m_starts[n - static_cast<size_t>(count)]);
  }
  // Seconds from the first to the last start of the last `count` frames.
  double SpanOverLast(int count) const {
    return m_starts.back() - m_starts[m_starts.size() - static_cast<size_t>(count)];
  }
  // The shortest and longest time between frame starts over the last `count` frames.
  std::pair<double, double> GapsOverLast(int count) const {
    double shortest = 1e9, longest = 0.0;
    for (size_t i = m_starts.size() - static_cast<size_t>(count) + 1; i < m_starts.size(); ++i) {
      shortest = std::min(shortest, m_starts[i] - m_starts[i - 1]);
      longest = std::max(longest, m_starts[i] - m_starts[i - 1]);
    }
    return {shortest, longest};
  }
  FramePacer::Mode Mode() const { return m_pacer->CurrentMode(); }
  double Slept() const { return m_clock.slept; }
  double SleptByThePacersCount() const { return m_pacer->SleptSeconds(); }
  void SetSwapsWait(bool wait) { m_display.swapsWait = wait; }

 private:
  VirtualPacerClock m_clock;
  SimulatedDisplay m_display;
  std::optional<FramePacer> m_pacer;
  std::vector<double> m_starts;
};

// Frame costs as shares of the display's period, repeated in turn, or drawn
// evenly between two shares when `jitterTo` is set.
struct FrameCosts {
  const char* what;
  std::vector<double> shares;
  double jitterTo = 0.0;

  std::vector<double> Seconds(int frames, double period) const {
    std::mt19937 random(7);
    std::vector<double> seconds;
    for (int i = 0; i < frames; ++i) {
      const double share = shares[static_cast<size_t>(i) % shares.size()];
      const double drawn = share + (jitterTo - share) * (static_cast<double>(random()) / random.max());
      seconds.push_back((jitterTo > 0.0 ? drawn : share) * period);
    }
    return seconds;
  }
};

// The pacer's log lines are captured, not printed.
class FramePacing : public ::testing::Test {
 protected:
  FramePacing() { engine::LogSetStderr(false); }
  ~FramePacing() override { engine::LogSetStderr(true); }
  engine::LogCapture log;
};

// The rule of a pacer: the paced loop is never slower than the unpaced one
// where that is no faster than the display, and a loop faster than the
// display is held to the display's rate. Every
// frame cost runs on every display rate, with swaps that wait for the
// display (vsync), swaps that return at once although the driver took the
// swap interval (Xvfb's software GL), and no swap interval at all.
TEST_F(FramePacing, NeverSlowerThanUnpacedAndCappedAtTheDisplaysRate) {
  const FrameCosts costs[] = {
      {"cheap", {0.25}},
      {"well under the period", {0.7}},
      {"just under the period", {0.95}},
      {"just over the period", {1.05}},
      {"well over the period", {1.6}},
      {"every third frame late", {0.6, 0.6, 1.32}},
      {"quick frames and a long one", {0.4, 0.4, 0.4, 2.6}},
      {"quick frames and a stall", {0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 6.0}},
      {"jittery, faster than the display", {0.5}, 1.2},
      {"jittery, about the period", {0.9}, 1.3},
      {"jittery, slower than the display", {1.0}, 1.8},
  };
  struct Swaps {
    const char* what;
    bool wait;
    bool vsyncRequested;
  };
  const Swaps swapKinds[] = {{"vsync", true, true}, {"vsync ignored", false, true}, {"no swap interval", false, false}};
  constexpr int kFrames = 540;
  constexpr int kCounted = 480;  // from the decision after the first measured frames on
  for (const int hz : {60, 90, 120, 144}) {
    for (const Swaps& swaps : swapKinds) {
      for (const FrameCosts& cost : costs) {
        SCOPED_TRACE(std::to_string(hz) + " Hz, " + swaps.what + ", " + cost.what);
        const std::vector<double> works = cost.Seconds(kFrames, 1.0 / hz);
        PacedLoop unpaced({hz, swaps.wait}, std::nullopt);
        PacedLoop paced({hz, swaps.wait}, FramePacerDef{swaps.vsyncRequested, hz});
        for (const double work : works) {
          unpaced.Frame(work);
          paced.Frame(work);
        }
        const double unpacedRate = unpaced.RateOverLast(kCounted);
        const double pacedRate = paced.RateOverLast(kCounted);
        EXPECT_GE(pacedRate, std::min<double>(unpacedRate, hz) * 0.995) << "unpaced " << unpacedRate;
        if (unpacedRate >= hz * 1.1) {
          EXPECT_NEAR(pacedRate, hz, hz * 0.005) << "unpaced " << unpacedRate;
        }
        if (swaps.wait) {
          EXPECT_EQ(paced.Slept(), 0.0) << "the swaps pace the loop";
        }
      }
    }
  }
}

TEST_F(FramePacing, ADisplayThatDoesNotSayItsRateIsTakenForSixtyHertz) {
  PacedLoop loop({60, false}, FramePacerDef{true, 0});
  loop.Frames(120, 0.003);
  EXPECT_EQ(loop.Mode(), FramePacer::Mode::Capped);
  EXPECT_NEAR(loop.RateOverLast(60), 60.0, 0.3);
}

TEST_F(FramePacing, AStallIsMadeUpByAQuarterSecondOfQuickFramesNoMore) {
  PacedLoop loop({60, false}, FramePacerDef{true, 60});
  loop.Frames(60, 0.005);
  ASSERT_EQ(loop.Mode(), FramePacer::Mode::Capped);
  loop.Frames(1, 1.0);  // the process stopped for a second
  loop.Frames(60, 0.005);
  // Frames after it are due a period apart from its end, less the quarter
  // second the quick frames right after it made up.
  EXPECT_NEAR(loop.SpanOverLast(60), 59.0 / 60.0 - 0.25, 1e-6);
  const auto [shortest, longest] = loop.GapsOverLast(30);
  EXPECT_NEAR(shortest, 1.0 / 60.0, 1e-6) << "then the frames keep to the cap";
  EXPECT_NEAR(longest, 1.0 / 60.0, 1e-6);
}

TEST_F(FramePacing, FollowsTheSwapsWhenVsyncStopsOrStartsWaiting) {
  PacedLoop loop({60, true}, FramePacerDef{true, 60});
  loop.Frames(60, 0.004);
  ASSERT_EQ(loop.Mode(), FramePacer::Mode::Unpaced);

  loop.SetSwapsWait(false);  // the window went where the driver does not pace it
  loop.Frames(20, 0.004);
  EXPECT_EQ(loop.Mode(), FramePacer::Mode::Capped) << "within half the measured frames";
  loop.Frames(60, 0.004);
  EXPECT_NEAR(loop.RateOverLast(60), 60.0, 0.6);

  loop.SetSwapsWait(true);
  loop.Frames(600, 0.004);  // the capped loop measures again every 10 s
  EXPECT_EQ(loop.Mode(), FramePacer::Mode::Unpaced);
  EXPECT_NEAR(loop.RateOverLast(60), 60.0, 0.6);

  EXPECT_EQ(log.Count("frame pacing: none, the loop is no faster than the display (mean 16.7 ms from a frame's "
                      "start to its swap)"),
            2u);
  EXPECT_EQ(log.Count("frame pacing: frames capped at 60 a second (mean 15.0 ms from a frame's start to its swap)"),
            1u);
}

TEST_F(FramePacing, WithoutVsyncTheFirstFramesAreCappedAndTheCapLoggedOnce) {
  PacedLoop loop({60, false}, FramePacerDef{false, 60});
  loop.Frames(1300, 0.004);
  EXPECT_EQ(loop.Mode(), FramePacer::Mode::Capped);
  EXPECT_NEAR(loop.RateOverLast(1300), 60.0, 0.1) << "no unpaced frames to measure with, ever";
  EXPECT_NEAR(loop.SleptByThePacersCount(), loop.Slept(), 1e-9) << "the figure the log gives at exit";
  EXPECT_EQ(log.Count("frame pacing: frames capped at 60 a second, no vsync"), 1u);
}

}  // namespace
