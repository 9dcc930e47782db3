#include "app/gallery_shot.h"

#include "app/game_session.h"
#include "app/panels_at_rest.h"
#include "app/virtual_frame.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/platform/host_desktop.h"
#include "engine/platform/scene_frame.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/interface_batches.h"
#include "engine/store/settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/ui_input.h"
#include "game/manager/score_handler.h"
#include "game/progress/brawn_manager.h"

namespace {

constexpr uint64_t kShotSeed = 7;
// The day the pictures are taken on: the brawn refill clock reads it.
constexpr engine::LocalDateTime kShotDay{2024, 5, 17, 12, 0, 0};
// Frames before the panels are asked to be at rest: the host's pictures
// come in, the ball gets bouncing.
constexpr int kLeadFrames = 30;

// What the previous shot's runtime left in the process-wide state. The
// score total outlives scenes, as in a program run: each shot's run starts
// at 0, as a fresh install's does.
void ResetSharedState() {
  engine::Input::Reset();
  engine::ui::UiInput::Reset();
  engine::Tweens::Reset();
  BrawnManager::ResetInstance();
  Velt::Manager::ScoreHandler::_score = 0;
}

std::vector<engine::ui::DrawList> CollectInterface() {
  std::vector<engine::ui::DrawList> lists;
  for (engine::ui::Canvas* canvas : engine::ui::RootCanvases()) {
    // An image that keeps its picture's aspect is fitted once the picture
    // has been decoded, which drawing does: decode first, so the list is
    // the one a drawn frame has, with or without a renderer.
    engine::BuildInterfaceBatches(engine::ui::CollectDrawList(*canvas));
    lists.push_back(engine::ui::CollectDrawList(*canvas));
  }
  return lists;
}

}  // namespace

std::string GalleryShot::FileName() const { return screen->name + "_" + language.name + "_" + shape.name + ".png"; }

ShotResult TakeShot(const GalleryShot& shot, engine::Renderer* renderer) {
  engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
  engine::SetLocalNowSource([] { return kShotDay; });
  ResetSharedState();
  engine::DesktopHostOptions hostOptions;
  hostOptions.language = shot.language.locale;
  engine::DesktopHost host(hostOptions);
  const engine::ScopedHost scopedHost(host);
  const int screenWidth = engine::Screen::Width(), screenHeight = engine::Screen::Height();
  engine::Screen::SetSize(shot.shape.width, shot.shape.height);
  if (renderer) renderer->Resize(shot.shape.width, shot.shape.height);

  ShotResult result;
  {
    engine::Runtime runtime;
    AppOptions options;
    options.seed = kShotSeed;
    PrepareGame(runtime, options);
    result.ok = shot.screen->open(runtime, result.problem);
    if (result.ok) {
      if (!shot.screen->midMoment)
        for (int frame = 0; frame < kLeadFrames; ++frame) runtime.Step(kVirtualFrameSeconds);
      result.ok = RunUntilPanelsRest(runtime, kPanelRestFrames);
      if (!result.ok) result.problem = "the panels were still moving after three seconds";
    }
    if (result.ok) {
      result.interface = CollectInterface();
      if (renderer) engine::SceneFrame().Draw(*renderer);
    }
  }
  ResetSharedState();
  engine::Screen::SetSize(screenWidth, screenHeight);
  engine::ResetLocalNowSource();
  engine::InstallSettings(nullptr);
  return result;
}
