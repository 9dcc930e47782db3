/*
 * Opens the win or the lost panel through the UI manager and fills it in; if no panel comes back,
 * the figures are dropped.
 */
#include "game/manager/result_panels.h"

#include "game/panels/lost_panel.h"
#include "game/panels/win_panel.h"
#include "game/ui/ui_manager.h"

namespace Velt::Manager {

void ShowWinPanel(const RunResult& result) {
  if (WinPanel* panel = UIManager::Instance().ShowPanel<WinPanel>()) panel->ShowRunResult(result);
}

void ShowLostPanel(const RunResult& result) {
  if (LostPanel* panel = UIManager::Instance().ShowPanel<LostPanel>()) panel->ShowRunResult(result);
}

}  // namespace Velt::Manager
