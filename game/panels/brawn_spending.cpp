#include "game/panels/brawn_spending.h"

#include "game/progress/brawn_manager.h"
#include "game/ui/ui_manager.h"

bool SpendBrawnToStart() {
  BrawnManager& progress = BrawnManager::Instance();
  if (progress.Brawns() < 1) {
    // The brawn panel's class comes with the reward features; by name until then.
    UIManager::Instance().ShowPanelNamed("BrawnPanel");
    return false;
  }
  progress.SetBrawns(progress.Brawns() - 1);
  return true;
}
