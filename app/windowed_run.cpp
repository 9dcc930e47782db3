/*
 * Times the game's frame loop while running it, and logs the figures once the loop ends. The time
 * from one pass's start to the next drives the runtime, so a step includes any sleep of the pass
 * before. Work time is taken right after the swap and leaves the pacer's sleep out, while the
 * scene figures are taken after the pacer and include it. CPU time comes from std::clock and wall
 * time from the steady clock.
 */
#include "app/windowed_run.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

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
  // While TowerYaw gives nothing, m_seen stays false and the next frame asks again; the first hit
  // ends the lookups for good.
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
  // Guards both divisions below: a host that already wants to quit before the first pass leaves
  // zero frames.
  if (frames == 0 || wallSeconds <= 0.0) return "no frames";
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  char text[128];
  std::snprintf(text, sizeof text, "%.2f ms a frame over %zu frames, %.1f frames a second",
                cpuSeconds / static_cast<double>(frames) * 1e3, frames, static_cast<double>(frames) / wallSeconds);
  return text;
}

// The stretch of the run since the active scene last changed: the steady
// rate and cost of the screen the run ended on, without the start-up and
// loading before it.
class LastSceneFigures {
 public:
  // After each frame; starts again when the frame changed the active scene.
  void AfterFrame(const std::string& scene, double now, double slept) {
    // Scenes are told apart by name alone, so loading another of the same name continues the
    // stretch. The frame that brings a new name only sets the starting marks and is not counted,
    // because its own time lies before m_from.
    if (scene == m_scene) {
      ++m_frames;
      return;
    }
    m_scene = scene;
    m_from = now;
    m_cpuFrom = std::clock();
    m_sleptFrom = slept;
    m_frames = 0;
  }
  std::string Summary(double now, double slept) const {
    const double wall = now - m_from;
    if (m_frames == 0 || wall <= 0.0) return "no frames since " + m_scene + " loaded";
    const double cpu = static_cast<double>(std::clock() - m_cpuFrom) / CLOCKS_PER_SEC;
    char text[192];
    // For example, 600 frames in 10 s using 3 s of CPU give 60.0 frames a second, 5.00 ms a frame
    // and 0.30 cores busy. Several busy threads can push the cores above 1. The slept argument is
    // a running total, hence the subtraction.
    std::snprintf(text, sizeof text,
                  "%zu frames in %.1f s: %.1f frames a second, %.2f ms CPU a frame (%.2f cores busy), %.2f s asleep",
                  m_frames, wall, static_cast<double>(m_frames) / wall, cpu / static_cast<double>(m_frames) * 1e3,
                  cpu / wall, slept - m_sleptFrom);
    return "since " + m_scene + " loaded: " + text;
  }

 private:
  std::string m_scene;
  double m_from = 0.0;
  std::clock_t m_cpuFrom = 0;
  double m_sleptFrom = 0.0;
  size_t m_frames = 0;
};

}  // namespace

void RunWindowed(const WindowedRun& run) {
  engine::SceneFrame frame;
  HostOverlay overlay(run.host);
  FrameTimes work;
  LastSceneFigures lastScene;
  TowerLog tower;
  SteadyPacerClock clock;
  // Empty means unpaced, and each later use checks for that. It is declared after clock, so it is
  // destroyed before the clock it was built with.
  std::optional<FramePacer> pacer;
  if (run.paced) pacer.emplace(clock, FramePacerDef{run.window.VsyncRequested(), run.window.RefreshRate()});
  else engine::LogInfo("app", "frame pacing: off (--unpaced)");
  bool quit = false;
  bool shown = false;
  const std::clock_t cpuStart = std::clock();
  const double loopStart = clock.Now();
  // Makes the first step's delta almost zero instead of counting the start-up time.
  double last = loopStart;
  while (!quit && !run.host.QuitRequested()) {
    const double start = clock.Now();
    for (const engine::WindowEvent& event : run.window.PollEvents()) {
      // Does not leave the loop at once: the remaining events are still handled and this frame is
      // still stepped, drawn and shown.
      if (event.type == engine::WindowEventType::Quit) quit = true;
      if (event.type == engine::WindowEventType::Resized) run.renderer.Resize(event.width, event.height);
      if (!overlay.Handle(event)) engine::FeedWindowEvent(event);
    }
    // Passes starting at 2.000 s and 2.016 s give a step of 0.016 s, whatever part of that was
    // sleep.
    run.runtime.Step(static_cast<float>(start - last));
    last = start;
    tower.AfterFrame(run.runtime);

    frame.Draw(run.renderer);
    run.renderer.RenderInterface(overlay.Build(run.runtime.Time().realTime));
    const engine::Vec2 drawable = run.window.DrawableSize();
    run.renderer.Present(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    run.window.SwapBuffers();
    // Must stay ahead of EndFrame, or the pacer's sleep would count as work.
    work.Add(clock.Now() - start);
    if (!shown) {
      shown = true;
      char text[96];
      std::snprintf(text, sizeof text, "first frame shown %.0f ms after start",
                    SecondsBetween(run.processStart, Clock::now()) * 1e3);
      engine::LogInfo("app", text);
    }
    if (pacer) pacer->EndFrame(start);
    // Runs after EndFrame so that this frame's sleep falls in the same stretch as the frame, in
    // both the wall time and the slept total.
    lastScene.AfterFrame(run.runtime.Scenes().ActiveScene().name, clock.Now(), pacer ? pacer->SleptSeconds() : 0.0);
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
  engine::LogInfo("app", "windowed " + lastScene.Summary(clock.Now(), pacer ? pacer->SleptSeconds() : 0.0));
}
