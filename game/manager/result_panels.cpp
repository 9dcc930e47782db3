/*
 * Opens each result panel by its type through the UI manager and keeps no state.
 */
#include "manager/result_panels.h"

#include "flow/lost_panel.h"
#include "flow/win_panel.h"
#include "ui/ui_manager.h"

namespace Velt::Manager {

void ShowWinPanel() { UIManager::Instance().ShowPanel<WinPanel>(); }
void ShowLostPanel() { UIManager::Instance().ShowPanel<LostPanel>(); }

}  // namespace Velt::Manager
