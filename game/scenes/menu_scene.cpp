/*
 * Restores normal time, opens the home panel and schedules the notice to the native layer.
 */
#include "game/scenes/menu_scene.h"

#include "game/bridge/client_ide_system.h"
#include "game/panels/main_panel.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(MenuScene)

void MenuScene::OnStart() {
  engine::Time::SetTimeScale(1.0f);
  UIManager::Instance().ShowPanel<MainPanel>();
  // Counted in game time, so the delay is half a real second just because the scale was set to 1
  // above.
  Invoke("ShowAd", 0.5f);
}

void MenuScene::ShowAd() { ClientIdeSystem::Control(ClientIde::ReqOperate, ReqOperateAt::MenuScene); }
