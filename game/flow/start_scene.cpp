/*
 * Sets normal time speed, starts the background music if a player exists, then opens the start
 * panel.
 */
#include "flow/start_scene.h"

#include "audio/bk_music.h"
#include "flow/start_panel.h"
#include "ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(StartScene)

void StartScene::OnStart() {
  engine::Time::SetTimeScale(1.0f);
  if (BKMusic* music = BKMusic::Instance()) music->PlayMusic("Sounds/BGM");
  UIManager::Instance().ShowPanel<StartPanel>();
}
