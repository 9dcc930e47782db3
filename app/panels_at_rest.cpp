#include "app/panels_at_rest.h"

#include "app/virtual_frame.h"
#include "game/ui/ui_manager.h"

bool PanelsAtRest() {
  for (const auto& [name, panel] : UIManager::Instance().panelDic)
    if (panel && (panel->IsEntering() || panel->IsExiting())) return false;
  return true;
}

bool RunUntilPanelsRest(engine::Runtime& runtime, int limit) {
  for (int frame = 0; frame < limit; ++frame) {
    if (PanelsAtRest()) return true;
    runtime.Step(kVirtualFrameSeconds);
  }
  return PanelsAtRest();
}
