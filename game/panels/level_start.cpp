/*
 * Both ways out of a run here put the time scale back to 1 before their scene load, while
 * AdvanceToNextLevel only moves tempLevelId and leaves the loading to its caller.
 */
#include "game/panels/level_start.h"

#include "engine/runtime/engine.h"
#include "game/bridge/ad_show.h"
#include "game/panels/brawn_spending.h"
#include "game/progress/brawn_manager.h"

namespace {

// Once this many levels are unlocked, every next-level action starts level 1.
constexpr int kLastLevel = 50;

}  // namespace

bool RestartLevel() {
  engine::Time::SetTimeScale(1.0f);
  if (!SpendBrawnToStart()) return false;
  engine::Runtime::Current().Scenes().LoadScene("LoadScene");
  AdShow::AdInGame();
  return true;
}

void GoHomeFromRun() {
  engine::Time::SetTimeScale(1.0f);
  engine::Runtime::Current().Scenes().LoadScene("LoadHomeScene");
  AdShow::AdHome();
}

void AdvanceToNextLevel() {
  BrawnManager& progress = BrawnManager::Instance();
  progress.tempLevelId = progress.tempLevelId + 1;
  // With 12 levels unlocked, level 7 leads to 8; with 50 unlocked it leads to 1.
  if (progress.Levels() >= kLastLevel) progress.tempLevelId = 1;
}
