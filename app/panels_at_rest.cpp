/*
 * Steps the runtime frame by frame until a condition on the panel manager's dictionary holds or
 * the frame limit is spent.
 */
#include "app/panels_at_rest.h"

#include "app/virtual_frame.h"
#include "game/panels/lost_panel.h"
#include "game/panels/win_panel.h"
#include "game/ui/ui_manager.h"

namespace {

// Tests only for the key, so a panel still in its entrance already counts as up.
bool ResultPanelUp() {
  const auto& panels = UIManager::Instance().panelDic;
  return panels.contains(UIManager::PanelName<WinPanel>()) || panels.contains(UIManager::PanelName<LostPanel>());
}

}  // namespace

bool PanelsAtRest() {
  // Null entries are skipped, and an empty dictionary counts as at rest.
  for (const auto& [name, panel] : UIManager::Instance().panelDic)
    if (panel && (panel->IsEntering() || panel->IsExiting())) return false;
  return true;
}

bool RunUntilPanelsRest(engine::Runtime& runtime, int limit) {
  for (int frame = 0; frame < limit; ++frame) {
    if (PanelsAtRest()) return true;
    runtime.Step(kVirtualFrameSeconds);
  }
  // Checked once more because the last step may have settled the panels.
  return PanelsAtRest();
}

bool RunUntilResultPanel(engine::Runtime& runtime, int limit) {
  for (int frame = 0; frame < limit; ++frame) {
    if (ResultPanelUp()) return true;
    runtime.Step(kVirtualFrameSeconds);
  }
  return ResultPanelUp();
}
