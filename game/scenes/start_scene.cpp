/*
 * Restores normal time, starts the background track and opens the start panel.
 */
#include "game/scenes/start_scene.h"

#include "game/audio/bk_music.h"
#include "game/panels/start_panel.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(StartScene)

void StartScene::OnStart() {
  engine::Time::SetTimeScale(1.0f);
  // With no music object the start screen still opens, silently.
  if (BKMusic* music = BKMusic::Instance()) music->PlayMusic("Sounds/BGM");
  UIManager::Instance().ShowPanel<StartPanel>();
}
