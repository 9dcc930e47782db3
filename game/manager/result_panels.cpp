#include "game/manager/result_panels.h"

#include "game/panels/lost_panel.h"
#include "game/panels/win_panel.h"
#include "game/ui/ui_manager.h"

namespace Velt::Manager {

void ShowWinPanel() { UIManager::Instance().ShowPanel<WinPanel>(); }
void ShowLostPanel() { UIManager::Instance().ShowPanel<LostPanel>(); }

}  // namespace Velt::Manager
