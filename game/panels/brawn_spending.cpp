/*
 * Checks the brawn count before taking one from it, so a start never brings the count below zero.
 */
#include "game/panels/brawn_spending.h"

#include "game/panels/shop/brawn_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/ui_manager.h"

bool SpendBrawnToStart() {
  BrawnManager& progress = BrawnManager::Instance();
  if (progress.Brawns() < 1) {
    UIManager::Instance().ShowPanel<BrawnPanel>();
    return false;
  }
  progress.SetBrawns(progress.Brawns() - 1);
  return true;
}
