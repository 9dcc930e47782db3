/*
 * Both components share one helper that resets the time scale, hides the panels and hands the
 * scene change to the loading panel as a callback. OnStart itself does not change the scene.
 */
#include "game/scenes/load_scenes.h"

#include <functional>
#include <string>

#include "game/panels/game_panel.h"
#include "game/panels/level_panel.h"
#include "game/panels/load_panel.h"
#include "game/panels/lost_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/pause_panel.h"
#include "game/panels/win_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(LoadScene)
ENGINE_REGISTER_COMPONENT(LoadHomeScene)

namespace {

void ClearCanvasAndLoad(std::function<void()> whenLoaded) {
  // The time scale is global, so a value left by the scene before would still hold here.
  engine::Time::SetTimeScale(1.0f);
  UIManager& panels = UIManager::Instance();
  panels.HidePanel<WinPanel>();
  panels.HidePanel<LostPanel>();
  panels.HidePanel<PausePanel>();
  panels.HidePanel<LevelPanel>();
  panels.HidePanel<MainPanel>();
  panels.HidePanel<GamePanel>();
  panels.ShowPanel<LoadPanel>();
  // Without a loading panel the callback is dropped and no scene change follows.
  if (LoadPanel* loading = panels.GetPanel<LoadPanel>()) loading->GoMain(std::move(whenLoaded));
}

}  // namespace

void LoadScene::OnStart() {
  ClearCanvasAndLoad([] {
    // The level number is read when the callback runs, not when the loading scene starts.
    engine::LogInfo("flow", "关卡:" + std::to_string(BrawnManager::Instance().tempLevelId));
    engine::Runtime::Current().Scenes().LoadScene("GameScene");
  });
}

void LoadHomeScene::OnStart() {
  ClearCanvasAndLoad([] { engine::Runtime::Current().Scenes().LoadScene("MainScene"); });
}
