/*
 * Shows the figures of a lost run and offers three ways on: a video for the next level, a restart
 * for one brawn, and home for nothing. ShowPanel fills in the level, while scores and progress
 * come through a separate call to ShowRunResult. The moves themselves are shared helpers that work
 * on tempLevelId and the time scale.
 */
#include "game/panels/lost_panel.h"

#include "game/audio/game_sound.h"
#include "game/bridge/ad_show.h"
#include "game/bridge/client_ide_system.h"
#include "game/panels/game_panel.h"
#include "game/panels/run_exit_buttons.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(LostPanel)

void LostPanel::Describe(engine::TypeBuilder<LostPanel>& t) {
  DescribeBase(t);
  t.Field("nextBtn", &LostPanel::nextBtn)
      .Field("restartBtn", &LostPanel::restartBtn)
      .Field("homeBtn", &LostPanel::homeBtn)
      .Field("levelLabel", &LostPanel::levelLabel)
      .Field("scoreLabel", &LostPanel::scoreLabel)
      .Field("bestLabel", &LostPanel::bestLabel)
      .Field("progressLabel", &LostPanel::progressLabel)
      .Field("progressBar", &LostPanel::progressBar);
}

void LostPanel::Init() {
  RunExitButtons{.restart = restartBtn, .home = homeBtn, .own = nextBtn}.Wire(*this, &LostPanel::Next);
  // The back key takes the free way out, declining both offers: home.
  if (!backButton) backButton = homeBtn;
}

void LostPanel::ShowPanel() {
  BasePanel::ShowPanel();
  PlayGameSound("Sounds/Lost");
  Labels().ShowLevel(BrawnManager::Instance().tempLevelId);
  AdShow::AdLost();
  ClientIdeSystem::Control(ClientIde::ReqOperate, ReqOperateAt::LostPanel);
}

void LostPanel::ShowRunResult(const RunResult& result) {
  Labels().ShowScores(result);
  if (progressLabel) progressLabel->text = ProgressReached(result.progress);
  if (progressBar) progressBar->SetFillAmount(result.progress);
}

void LostPanel::Next() {
  // Time runs again before the video is even asked for, whatever its answer turns out to be.
  engine::Time::SetTimeScale(1.0f);
  // No brawn is spent and the highest level is not raised: the next level
  // is played even while it is still locked.
  ClientIdeSystem::Control(ClientIde::Video, "nextLevel", true, [](bool watched) {
    // A video not watched leaves tempLevelId and the scene as they are.
    if (!watched) {
      AdShow::AdAlert("进入下一关失败!", "Failed to next level!");
      return;
    }
    // The number moves first, because ChangeLevel writes the label from tempLevelId: after losing
    // level 7 with 12 unlocked, the label reads 8.
    AdvanceToNextLevel();
    if (GamePanel* game = UIManager::Instance().GetPanel<GamePanel>()) game->ChangeLevel();
    LoadLevel();
  });
}

// The result can be dropped: without a brawn the brawn panel opens, and nothing here has to be
// undone.
void LostPanel::Restart() { RestartLevel(); }

void LostPanel::GoHome() { GoHomeFromRun(); }

void LostPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdInGame();
}
