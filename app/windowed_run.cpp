#include "app/windowed_run.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include "app/frame_pacer.h"
#include "app/frame_times.h"
#include "app/game_session.h"
#include "app/host_overlay.h"
#include "engine/platform/scene_frame.h"
#include "engine/platform/window_input.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

std::string Degrees(float yaw) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(yaw));
  return text;
}

// Logs the tower's turn when a tower first shows up and when the run ends,
// so a run can be checked from its log alone.
class TowerLog {
 public:
  void AfterFrame(engine::Runtime& runtime) {
    if (m_seen) return;
    if (const auto yaw = TowerYaw(runtime)) {
      m_seen = true;
      engine::LogInfo("app", "tower yaw at start: " + Degrees(*yaw) + " degrees");
    }
  }
  void AtExit(engine::Runtime& runtime) const {
    if (const auto yaw = TowerYaw(runtime)) engine::LogInfo("app", "tower yaw at exit: " + Degrees(*yaw) + " degrees");
  }

 private:
  bool m_seen = false;
};

// The process's CPU time (every thread: the GL driver renders on its own)
// per frame, and the frames' rate, over the loop.
std::string CpuSummary(std::clock_t cpuStart, double wallSeconds, size_t frames) {
  if (frames == 0 || wallSeconds <= 0.0) return "no frames";
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  char text[128];
  std::snprintf(text, sizeof text, "%.2f ms a frame over %zu frames, %.1f frames a second",
                cpuSeconds / static_cast<double>(frames) * 1e3, frames, static_cast<double>(frames) / wallSeconds);
  return text;
}

}  // namespace

void RunWindowed(const WindowedRun& run) {
  engine::SceneFrame frame;
  HostOverlay overlay(run.host);
  FrameTimes work;
  TowerLog tower;
  SteadyPacerClock clock;
  std::optional<FramePacer> pacer;
  if (run.paced) pacer.emplace(clock, FramePacerDef{run.window.VsyncRequested(), run.window.RefreshRate()});
  else engine::LogInfo("app", "frame pacing: off (--unpaced)");
  bool quit = false;
  bool shown = false;
  const std::clock_t cpuStart = std::clock();
  const double loopStart = clock.Now();
  double last = loopStart;
  while (!quit && !run.host.QuitRequested()) {
    const double start = clock.Now();
    for (const engine::WindowEvent& event : run.window.PollEvents()) {
      if (event.type == engine::WindowEventType::Quit) quit = true;
      if (event.type == engine::WindowEventType::Resized) run.renderer.Resize(event.width, event.height);
      if (!overlay.Handle(event)) engine::FeedWindowEvent(event);
    }
    run.runtime.Step(static_cast<float>(start - last));
    last = start;
    tower.AfterFrame(run.runtime);

    frame.Draw(run.renderer);
    run.renderer.RenderInterface(overlay.Build(run.runtime.Time().realTime));
    const engine::Vec2 drawable = run.window.DrawableSize();
    run.renderer.Present(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    run.window.SwapBuffers();
    work.Add(clock.Now() - start);
    if (!shown) {
      shown = true;
      char text[96];
      std::snprintf(text, sizeof text, "first frame shown %.0f ms after start",
                    SecondsBetween(run.processStart, Clock::now()) * 1e3);
      engine::LogInfo("app", text);
    }
    if (pacer) pacer->EndFrame(start);
  }
  tower.AtExit(run.runtime);
  engine::LogInfo("app", "windowed frame time (events to swap): " + work.Summary());
  engine::LogInfo("app", "windowed CPU time: " + CpuSummary(cpuStart, clock.Now() - loopStart, work.Count()));
  if (pacer) {
    char slept[96];
    std::snprintf(slept, sizeof slept, "frame pacer: %.2f s asleep over %.1f s", pacer->SleptSeconds(),
                  clock.Now() - loopStart);
    engine::LogInfo("app", slept);
  }
}
