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

constexpr size_t kMeasuredFrames = 30;  // half a second at 60 Hz: enough to outvote a scene load's long frame
// Shares of a full frame (a refresh period, or the cap's if shorter). A
// frame this long from its start to its swap waited for the display, or
// had work enough that a cap would not hold it back:
constexpr double kFullFrameShare = 0.9;
// An unpaced loop whose frames have become this quick is capped again (the
// gap between the two keeps a loop near the line from switching every frame):
constexpr double kCapAgainShare = 0.8;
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

FramePacer::FramePacer(PacerClock& clock, const FramePacerDef& def) : m_clock(clock), m_def(def) {
  assert(def.capHz > 0.0 && "FramePacerDef::capHz must be a rate in frames a second");
  const double refresh = 1.0 / (def.displayHz > 0 ? def.displayHz : kAssumedHz);
  m_fullFrame = std::min(refresh, 1.0 / def.capHz);
  m_busy.reserve(kMeasuredFrames);
  // Without vsync there is nothing to find out before the first frames are
  // capped; the loop's first frame starts now.
  if (!m_def.vsyncRequested) {
    m_mode = Mode::Capped;
    m_deadline = m_clock.Now();
  }
}

void FramePacer::EndFrame(double frameStart) {
  Measure(m_clock.Now() - frameStart);
  switch (m_mode) {
    case Mode::Measuring:
      if (m_busy.size() == kMeasuredFrames) Switch(TakesFullFrames() ? Mode::Unpaced : Mode::Capped, frameStart);
      break;
    case Mode::Unpaced:
      if (m_busy.size() == kMeasuredFrames && MedianBusy() < kCapAgainShare * m_fullFrame)
        Switch(Mode::Capped, frameStart);
      break;
    case Mode::Capped:
      if (m_busy.size() == kMeasuredFrames && TakesFullFrames()) Switch(Mode::Unpaced, frameStart);
      else if (m_def.vsyncRequested && ++m_cappedFrames >= static_cast<int>(kRemeasureSeconds * m_def.capHz))
        StartMeasuring();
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

double FramePacer::MedianBusy() const {
  std::vector<double> sorted = m_busy;
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
  std::nth_element(sorted.begin(), middle, sorted.end());
  return *middle;
}

bool FramePacer::TakesFullFrames() const { return MedianBusy() >= kFullFrameShare * m_fullFrame; }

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

// Deadlines follow one another a cap period apart, so the time a sleep
// overshoots is taken off the next one and the rate holds. A late frame is
// made up by the quicker ones after it, up to one period's worth: a loop
// whose frames take about a period, some more and some less, still runs
// at the cap, instead of sleeping after every quick frame. A frame later
// than that (a scene load) is not made up: the quick frames after it make
// up one period, then keep to the cap, rather than running a burst.
void FramePacer::SleepToDeadline() {
  const double period = 1.0 / m_def.capHz;
  const double now = m_clock.Now();
  m_deadline = std::max(m_deadline + period, now - period);
  if (m_deadline > now) m_clock.SleepUntil(m_deadline);
}

void FramePacer::Report() {
  if (m_reportedMode == m_mode || m_mode == Mode::Measuring) return;
  m_reportedMode = m_mode;
  const std::string median = m_busy.size() < kMeasuredFrames
                                 ? std::string()
                                 : " (median " + Milliseconds(MedianBusy()) + " from a frame's start to its swap)";
  if (m_mode == Mode::Unpaced) {
    engine::LogInfo("app", "frame pacing: none, the swaps wait for the display or the frames take as long" + median);
    return;
  }
  char cap[48];
  std::snprintf(cap, sizeof cap, "frames capped at %.0f a second", m_def.capHz);
  engine::LogInfo("app", std::string("frame pacing: ") + cap + (m_def.vsyncRequested ? "" : ", no vsync") + median);
}
