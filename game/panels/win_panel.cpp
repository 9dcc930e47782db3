/*
 * Runs the win screen: showing it starts the sound and burst, labels the level and raises the
 * stored level if needed. The buttons are wired once in Init, and Next loads a level only after
 * SpendBrawnToStart agrees.
 */
#include "game/panels/win_panel.h"

#include "game/audio/game_sound.h"
#include "game/bridge/ad_show.h"
#include "game/bridge/client_ide_system.h"
#include "game/panels/brawn_spending.h"
#include "game/panels/run_exit_buttons.h"
#include "game/progress/brawn_manager.h"

ENGINE_REGISTER_COMPONENT(WinPanel)

void WinPanel::Describe(engine::TypeBuilder<WinPanel>& t) {
  DescribeBase(t);
  t.Field("nextBtn", &WinPanel::nextBtn)
      .Field("restartBtn", &WinPanel::restartBtn)
      .Field("homeBtn", &WinPanel::homeBtn)
      .Field("levelLabel", &WinPanel::levelLabel)
      .Field("scoreLabel", &WinPanel::scoreLabel)
      .Field("bestLabel", &WinPanel::bestLabel)
      .Field("burst", &WinPanel::burst);
}

void WinPanel::Init() {
  RunExitButtons{.restart = restartBtn, .home = homeBtn, .own = nextBtn}.Wire(*this, &WinPanel::Next);
}

// With tempLevelId 5 and a stored level of 5, the stored level becomes 6. Showing the panel again
// for level 5 then leaves it at 6, so one win does not count twice.
void WinPanel::ShowPanel() {
  BasePanel::ShowPanel();
  PlayGameSound("Sounds/Win");
  if (burst) burst->Play();
  BrawnManager& progress = BrawnManager::Instance();
  Labels().ShowLevel(progress.tempLevelId);
  // Winning an older level unlocks nothing.
  if (progress.tempLevelId >= progress.Levels()) progress.NextLevel();
  AdShow::AdWin();
  ClientIdeSystem::Control(ClientIde::ReqOperate, ReqOperateAt::WinPanel);
}

void WinPanel::ShowRunResult(const RunResult& result) { Labels().ShowScores(result); }

void WinPanel::Next() {
  // Set before the brawn check, so the time scale is 1 even when Next returns early.
  engine::Time::SetTimeScale(1.0f);
  // A refusal returns before the level advances, so the current one stays selected.
  if (!SpendBrawnToStart()) return;
  AdvanceToNextLevel();
  LoadLevel();
}

void WinPanel::Restart() { RestartLevel(); }

void WinPanel::GoHome() { GoHomeFromRun(); }

void WinPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdInGame();
}
