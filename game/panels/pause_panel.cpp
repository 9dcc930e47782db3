#include "game/panels/pause_panel.h"

#include "game/bridge/ad_show.h"
#include "game/panels/run_exit_buttons.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(PausePanel)

void PausePanel::Describe(engine::TypeBuilder<PausePanel>& t) {
  DescribeBase(t);
  t.Field("restartBtn", &PausePanel::restartBtn)
      .Field("homeBtn", &PausePanel::homeBtn)
      .Field("resumeBtn", &PausePanel::resumeBtn);
}

void PausePanel::Init() {
  RunExitButtons{.restart = restartBtn, .home = homeBtn, .own = resumeBtn}.Wire(*this, &PausePanel::Resume);
}

void PausePanel::ShowPanel() {
  // The entrance runs on real time, so it plays in the frozen game.
  BasePanel::ShowPanel();
  engine::Time::SetTimeScale(0.0f);
  AdShow::AdPause();
}

void PausePanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  // Also lets the exit's fade, which follows game time, run to its end.
  engine::Time::SetTimeScale(1.0f);
  AdShow::AdInGame();
}

void PausePanel::Restart() { RestartLevel(); }

void PausePanel::GoHome() { GoHomeFromRun(); }

void PausePanel::Resume() { UIManager::Instance().HidePanel<PausePanel>(); }
