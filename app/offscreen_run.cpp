#include "app/offscreen_run.h"

#include "app/host_overlay.h"
#include "app/panels_at_rest.h"
#include "app/virtual_frame.h"
#include "engine/platform/scene_frame.h"
#include "engine/render/png_writer.h"

namespace {

void Draw(engine::Runtime& runtime, engine::Renderer& renderer, engine::SceneFrame& frame, HostOverlay& overlay) {
  frame.Draw(renderer);
  // The overlay goes on after the scene, timed by the runtime's own clock.
  renderer.RenderInterface(overlay.Build(runtime.Time().realTime));
}

}  // namespace

void RunFrames(engine::Runtime& runtime, engine::Renderer& renderer, engine::DesktopHost& host, int frames) {
  engine::SceneFrame frame;
  HostOverlay overlay(host);
  for (int i = 0; i < frames; ++i) {
    runtime.Step(kVirtualFrameSeconds);
    Draw(runtime, renderer, frame, overlay);
  }
}

autoplay::RunSummary AutoplayLoadedLevel(engine::Runtime& runtime, int level, engine::Renderer* renderer,
                                         engine::DesktopHost& host) {
  const autoplay::RunSummary summary = autoplay::PlayLevel(runtime, level);
  if (!renderer) return summary;
  // The win panel comes up in the level's last frame, the lost panel a
  // moment after it; the picture shows it once it has come in, not faded
  // and scaled at the start of its entrance.
  if ((summary.finished || summary.died) && !RunUntilResultPanel(runtime, kPanelRestFrames))
    engine::LogWarning("app", "no result panel came up at the level's end");
  if (!RunUntilPanelsRest(runtime, kPanelRestFrames))
    engine::LogWarning("app", "the panels were still moving when the level's end was pictured");
  RunFrames(runtime, *renderer, host, 1);
  return summary;
}

bool SaveScreenshot(engine::Renderer& renderer, const std::string& path) {
  return engine::WritePng(renderer.ReadPixels(), path);
}
