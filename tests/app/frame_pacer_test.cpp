// The windowed loop's pacing on a virtual clock: a simulated display whose
// swaps wait for its next refresh, or return at once as Xvfb's do, and
// frames of a given cost. No window, no sleeping for real.
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// A windowed loop over the simulated display: frames of `work` seconds.
class PacedLoop {
 public:
  PacedLoop(SimulatedDisplay display, FramePacerDef def) : m_display(display), m_pacer(m_clock, def) {}

  void Frames(int count, double work) {
    for (int i = 0; i < count; ++i) {
      const double start = m_clock.now;
      m_starts.push_back(start);
      m_clock.now += work;
      if (m_display.swapsWait) {
        const double refresh = 1.0 / m_display.hz;
        m_clock.now = std::ceil(m_clock.now / refresh - 1e-9) * refresh;
      }
      m_pacer.EndFrame(start);
    }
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
  FramePacer::Mode Mode() const { return m_pacer.CurrentMode(); }
  double Slept() const { return m_clock.slept; }
  void SetSwapsWait(bool wait) { m_display.swapsWait = wait; }

 private:
  VirtualPacerClock m_clock;
  SimulatedDisplay m_display;
  FramePacer m_pacer;
  std::vector<double> m_starts;
};

// The pacer's log lines are captured, not printed.
class FramePacing : public ::testing::Test {
 protected:
  FramePacing() { engine::LogSetStderr(false); }
  ~FramePacing() override { engine::LogSetStderr(true); }
  engine::LogCapture log;
};

TEST_F(FramePacing, RunsAtTheDisplaysRateWithVsyncElseCapsAtSixty) {
  struct Case {
    const char* what;
    SimulatedDisplay display;
    FramePacerDef def;
    double work;  // seconds of work a frame
    FramePacer::Mode mode;
    double rate;  // frames a second once decided
  };
  const Case cases[] = {
      // The phone: vsync waits, the loop never sleeps on its own.
      {"vsync at 60 Hz", {60, true}, {true, 60}, 0.004, FramePacer::Mode::Unpaced, 60.0},
      // A faster display is not held to 60.
      {"vsync at 120 Hz", {120, true}, {true, 120}, 0.004, FramePacer::Mode::Unpaced, 120.0},
      // Xvfb: the driver takes the swap interval and ignores it (82 frames a
      // second unpaced were seen there).
      {"vsync ignored", {60, false}, {true, 60}, 0.012, FramePacer::Mode::Capped, 60.0},
      // The display does not say its rate: 60 Hz is assumed.
      {"vsync ignored, rate unknown", {60, false}, {true, 0}, 0.003, FramePacer::Mode::Capped, 60.0},
      {"no swap interval", {60, false}, {false, 60}, 0.005, FramePacer::Mode::Capped, 60.0},
      // Slower than the cap: frames follow one another at once, and after
      // the first measured ones the loop is left alone.
      {"slow frames", {60, false}, {true, 60}, 0.025, FramePacer::Mode::Unpaced, 40.0},
      {"slow frames, no swap interval", {60, false}, {false, 60}, 0.025, FramePacer::Mode::Unpaced, 40.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PacedLoop loop(c.display, c.def);
    loop.Frames(120, c.work);
    EXPECT_EQ(loop.Mode(), c.mode);
    EXPECT_NEAR(loop.RateOverLast(60), c.rate, c.rate * 0.01);
    if (c.mode == FramePacer::Mode::Unpaced && c.def.vsyncRequested) EXPECT_EQ(loop.Slept(), 0.0);
  }
}

TEST_F(FramePacing, AFrameALittleLateIsMadeUpByTheQuickOnesAfterIt) {
  PacedLoop loop({60, false}, {true, 60});
  const double works[] = {0.010, 0.010, 0.022};  // 14 ms on average, every third frame late
  for (int i = 0; i < 180; ++i) loop.Frames(1, works[i % 3]);
  ASSERT_EQ(loop.Mode(), FramePacer::Mode::Capped);
  EXPECT_NEAR(loop.RateOverLast(60), 60.0, 0.6) << "not 54, with a sleep after every quick frame";
}

TEST_F(FramePacing, AFrameMoreThanAPeriodLateIsNotMadeUpWithABurstOfFrames) {
  PacedLoop loop({60, false}, {true, 60});
  loop.Frames(60, 0.005);
  ASSERT_EQ(loop.Mode(), FramePacer::Mode::Capped);
  loop.Frames(1, 0.100);  // a scene load
  loop.Frames(30, 0.005);
  // The first quick frames after it make up one period, no more.
  EXPECT_NEAR(loop.SpanOverLast(30), 28.0 / 60.0, 1e-6);
  const auto [shortest, longest] = loop.GapsOverLast(27);
  EXPECT_NEAR(shortest, 1.0 / 60.0, 1e-6) << "then the frames keep to the cap";
  EXPECT_NEAR(longest, 1.0 / 60.0, 1e-6);
}

TEST_F(FramePacing, FollowsTheSwapsWhenVsyncStopsOrStartsWaiting) {
  PacedLoop loop({60, true}, {true, 60});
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

  EXPECT_EQ(log.Count("frame pacing: none, the swaps wait for the display or the frames take as long (median 16.7 "
                      "ms from a frame's start to its swap)"),
            2u);
  EXPECT_EQ(log.Count("frame pacing: frames capped at 60 a second (median 4.0 ms from a frame's start to its swap)"),
            1u);
}

TEST_F(FramePacing, WithoutVsyncTheFirstFramesAreCappedAndTheCapLoggedOnce) {
  PacedLoop loop({60, false}, {false, 60});
  loop.Frames(1300, 0.004);
  EXPECT_EQ(loop.Mode(), FramePacer::Mode::Capped);
  EXPECT_NEAR(loop.RateOverLast(1300), 60.0, 0.1) << "no unpaced frames to measure with, ever";
  EXPECT_EQ(log.Count("frame pacing: frames capped at 60 a second, no vsync"), 1u);
}

}  // namespace
