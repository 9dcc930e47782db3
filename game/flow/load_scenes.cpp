/*
 * Both loading scenes use one helper that hides the old panels, shows the loading panel and passes
 * it the load of the next scene as a callback, run once the bar is full.
 */
#include "flow/load_scenes.h"

#include <functional>
#include <string>

#include "flow/level_panel.h"
#include "flow/load_panel.h"
#include "flow/lost_panel.h"
#include "flow/main_panel.h"
#include "flow/pause_panel.h"
#include "flow/win_panel.h"
#include "progress/brawn_manager.h"
#include "scene/game_panel.h"
#include "ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(LoadScene)
ENGINE_REGISTER_COMPONENT(LoadHomeScene)

namespace {

void ClearCanvasAndLoad(std::function<void()> whenLoaded) {
  // The bar plays on the game's clock, so a time scale left at 0 by a pause would keep it from
  // filling.
  engine::Time::SetTimeScale(1.0f);
  UIManager& panels = UIManager::Instance();
  panels.HidePanel<WinPanel>();
  panels.HidePanel<LostPanel>();
  panels.HidePanel<PausePanel>();
  panels.HidePanel<LevelPanel>();
  panels.HidePanel<MainPanel>();
  panels.HidePanel<GamePanel>();
  panels.ShowPanel<LoadPanel>();
  // GoMain comes after ShowPanel, which resets the bar. Without a panel the callback is dropped
  // and no scene follows.
  if (LoadPanel* loading = panels.GetPanel<LoadPanel>()) loading->GoMain(std::move(whenLoaded));
}

}  // namespace

void LoadScene::OnStart() {
  ClearCanvasAndLoad([] {
    engine::LogInfo("flow", "关卡:" + std::to_string(BrawnManager::Instance().tempLevelId));
    engine::Runtime::Current().Scenes().LoadScene("GameScene");
  });
}

void LoadHomeScene::OnStart() {
  ClearCanvasAndLoad([] { engine::Runtime::Current().Scenes().LoadScene("MainScene"); });
}
