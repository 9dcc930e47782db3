/*
 * Holds the moves out of a run that the win, lost and pause panels share: replay, home and next
 * level. AdvanceToNextLevel only picks the level, so a caller that wants to play it must call
 * LoadLevel afterwards.
 */
#include "game/panels/run_exit_buttons.h"

#include <cassert>

#include "game/bridge/ad_show.h"
#include "game/panels/brawn_spending.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/button_sound.h"

namespace {

// Once this many levels are unlocked, every next-level action starts level 1.
constexpr int kLastLevel = 50;

}  // namespace

void RunExitButtons::WireOne(const engine::Ref<engine::ui::Button>& button, std::function<void()> operation) {
  assert(button && "every button of a run-ending panel is set in its template");
  button->onClick.Subscribe([operation = std::move(operation)] {
    operation();
    PlayButtonSound();
  });
}

bool RestartLevel() {
  engine::Time::SetTimeScale(1.0f);
  // The brawn is spent before anything loads, so a refused start leaves the current scene in
  // place.
  if (!SpendBrawnToStart()) return false;
  LoadLevel();
  return true;
}

void GoHomeFromRun() {
  engine::Time::SetTimeScale(1.0f);
  engine::Runtime::Current().Scenes().LoadScene("LoadHomeScene");
  AdShow::AdHome();
}

// From level 3 this picks 4. The test looks at the unlocked count, not at the level just played,
// so with 50 unlocked even level 3 leads to 1.
void AdvanceToNextLevel() {
  BrawnManager& progress = BrawnManager::Instance();
  progress.tempLevelId = progress.tempLevelId + 1;
  if (progress.Levels() >= kLastLevel) progress.tempLevelId = 1;
}

void LoadLevel() {
  engine::Runtime::Current().Scenes().LoadScene("LoadScene");
  AdShow::AdInGame();
}
