#include "app/frame_pacer.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/runtime/log.h"

namespace {

using Steady = std::chrono::steady_clock;

constexpr size_t kMeasuredFrames = 30;  // half a second at 60 Hz
// How much faster than the display an unpaced loop's frames must come for
// it to be capped, and below which a capped loop is left alone again (the
// gap between the two keeps a loop near the line from switching every
// frame):
constexpr double kCapFaster = 1.10;
constexpr double kUncapFaster = 1.03;
// The most time a capped loop makes up after its frames fell behind their
// deadlines: long frames among quick ones cost no rate, but a stall (a
// scene load, the process stopped) is not followed by a long burst.
constexpr double kMostCatchUpSeconds = 0.25;
constexpr double kRemeasureSeconds = 10.0;
constexpr int kAssumedHz = 60;

std::string Milliseconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
  return text;
}

}  // namespace

double SteadyPacerClock::Now() { return std::chrono::duration<double>(Steady::now().time_since_epoch()).count(); }

void SteadyPacerClock::SleepUntil(double seconds) {
  std::this_thread::sleep_until(
      Steady::time_point(std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds))));
}

FramePacer::FramePacer(PacerClock& clock, const FramePacerDef& def)
    : m_clock(clock), m_def(def), m_period(1.0 / (def.displayHz > 0 ? def.displayHz : kAssumedHz)) {
  m_busy.reserve(kMeasuredFrames);
  // Without vsync nothing but the loop's own speed holds it back, and a
  // cap costs a slower loop nothing: the first frames are capped, the
  // loop's first frame starts now.
  if (!m_def.vsyncRequested) {
    m_mode = Mode::Capped;
    m_deadline = m_clock.Now();
  }
}

void FramePacer::EndFrame(double frameStart) {
  // A frame longer than the most a capped loop makes up is a stall (a scene
  // load, the process stopped), not a sign of the loop's speed.
  const double busy = m_clock.Now() - frameStart;
  if (busy <= kMostCatchUpSeconds) Measure(busy);
  const bool measured = m_busy.size() == kMeasuredFrames;
  switch (m_mode) {
    case Mode::Measuring:
    case Mode::Unpaced:
      if (measured && MeanBusy() * kCapFaster <= m_period) Switch(Mode::Capped, frameStart);
      else if (measured && m_mode == Mode::Measuring) Switch(Mode::Unpaced, frameStart);
      break;
    case Mode::Capped:
      if (measured && MeanBusy() * kUncapFaster > m_period) Switch(Mode::Unpaced, frameStart);
      else if (m_def.vsyncRequested && ++m_cappedFrames * m_period >= kRemeasureSeconds) StartMeasuring();
      break;
  }
  if (!m_reportedMode) Report();
  if (m_mode == Mode::Capped) SleepToDeadline();
}

void FramePacer::Measure(double busy) {
  if (m_busy.size() < kMeasuredFrames) {
    m_busy.push_back(busy);
    return;
  }
  m_busy[m_nextBusy] = busy;
  m_nextBusy = (m_nextBusy + 1) % kMeasuredFrames;
}

double FramePacer::MeanBusy() const {
  assert(!m_busy.empty());
  double sum = 0.0;
  for (const double busy : m_busy) sum += busy;
  return sum / static_cast<double>(m_busy.size());
}

void FramePacer::Switch(Mode mode, double frameStart) {
  m_mode = mode;
  m_cappedFrames = 0;
  m_deadline = frameStart;
  Report();
}

void FramePacer::StartMeasuring() {
  m_mode = Mode::Measuring;
  m_busy.clear();
  m_nextBusy = 0;
}

// Deadlines follow one another a display period apart, whenever the frames
// end: the time a sleep overshoots is taken off the next one, and the time
// a long frame took is made up by not sleeping after the quick ones that
// follow, until the loop is back on its deadlines or has made up the most
// it may.
void FramePacer::SleepToDeadline() {
  const double now = m_clock.Now();
  m_deadline = std::max(m_deadline + m_period, now - kMostCatchUpSeconds);
  if (m_deadline <= now) return;
  m_slept += m_deadline - now;
  m_clock.SleepUntil(m_deadline);
}

void FramePacer::Report() {
  if (m_reportedMode == m_mode || m_mode == Mode::Measuring) return;
  m_reportedMode = m_mode;
  const std::string mean = m_busy.size() < kMeasuredFrames
                               ? std::string()
                               : " (mean " + Milliseconds(MeanBusy()) + " from a frame's start to its swap)";
  if (m_mode == Mode::Unpaced) {
    engine::LogInfo("app", "frame pacing: none, the loop is no faster than the display" + mean);
    return;
  }
  char cap[48];
  std::snprintf(cap, sizeof cap, "frames capped at %.0f a second", 1.0 / m_period);
  engine::LogInfo("app", std::string("frame pacing: ") + cap + (m_def.vsyncRequested ? "" : ", no vsync") + mean);
}
