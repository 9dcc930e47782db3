/*
 * Ties each start-up component to one panel type, which it asks the panel manager to show when it
 * starts.
 */
#include "game/luckybag/fd_scenes.h"

#include "game/luckybag/fd_panel.h"
#include "game/luckybag/fdy_panel.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(FDScene)
ENGINE_REGISTER_COMPONENT(FDYScene)

void FDScene::OnStart() { UIManager::Instance().ShowPanel<FDPanel>(); }

void FDYScene::OnStart() { UIManager::Instance().ShowPanel<FDYPanel>(); }
