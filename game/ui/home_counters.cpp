/*
 * Finds the home panel by casting each panel in panelDic to HomeCounters, skipping the rest.
 */
#include "game/ui/home_counters.h"

#include "game/ui/ui_manager.h"

void RefreshHomeCounters() {
  for (const auto& entry : UIManager::Instance().panelDic) {
    auto* home = dynamic_cast<HomeCounters*>(entry.second.Get());
    if (!home) continue;
    home->ChangeBrawn();
    home->ChangeCoins();
  }
}
