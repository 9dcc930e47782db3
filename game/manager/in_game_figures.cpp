/*
 * Relays the score total and the progress value from two static events to the game panel while
 * this component is enabled. The panel is looked up afresh for each value, so no pointer to it is
 * kept, and a value raised while there is no panel is dropped.
 */
#include "game/manager/in_game_figures.h"

#include "game/manager/game_manager.h"
#include "game/manager/score_handler.h"
#include "game/panels/game_panel.h"
#include "game/ui/ui_manager.h"

namespace Velt::Manager {

void InGameFigures::OnEnable() {
  ScoreHandler::OnScoreUpdated.Subscribe(this, &InGameFigures::ShowScore);
  GameManager::OnUpdateProgressValue.Subscribe(this, &InGameFigures::ShowProgress);
}

// Mirrors OnEnable pair for pair, because the static events outlive this component.
void InGameFigures::OnDisable() {
  ScoreHandler::OnScoreUpdated.Unsubscribe(this, &InGameFigures::ShowScore);
  GameManager::OnUpdateProgressValue.Unsubscribe(this, &InGameFigures::ShowProgress);
}

// FindPanel, not GetPanel: a run whose panel was closed must not make a new one.
void InGameFigures::ShowScore(int score) {
  if (GamePanel* panel = UIManager::Instance().FindPanel<GamePanel>()) panel->ShowScore(score);
}

void InGameFigures::ShowProgress(float value) {
  if (GamePanel* panel = UIManager::Instance().FindPanel<GamePanel>()) panel->ShowProgress(value);
}

}  // namespace Velt::Manager

ENGINE_REGISTER_TYPE(Velt::Manager::InGameFigures, "InGameFigures")
