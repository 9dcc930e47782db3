/*
 * Turns the figures a run announces into the level label, score, bar and score pop, and sends the
 * pause button and the back key through the same Pause. The last score and the furthest progress
 * are kept between calls, because each new figure is judged against them; ShowPanel clears both
 * for a new level.
 */
#include "game/panels/game_panel.h"

#include <algorithm>
#include <string>

#include "game/localisation/language_manager.h"
#include "game/panels/pause_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(GamePanel)

void GamePanel::Describe(engine::TypeBuilder<GamePanel>& t) {
  DescribeBase(t);
  t.Field("pauseBtn", &GamePanel::pauseBtn)
      .Field("levelTitle", &GamePanel::levelTitle)
      .Field("scoreLabel", &GamePanel::scoreLabel)
      .Field("progressBar", &GamePanel::progressBar)
      .Field("scorePop", &GamePanel::scorePop);
}

void GamePanel::Init() {
  pauseBtn->onDown.Subscribe([this] { Pause(); });
  ChangeLevel();
}

void GamePanel::Pause() {
  UIManager::Instance().ShowPanel<PausePanel>();
  PlayButtonSound();
}

bool GamePanel::AnswerBackKey() {
  if (!pauseBtn || !pauseBtn->Owner().ActiveInHierarchy() || !pauseBtn->IsInteractable()) return false;
  Pause();
  return true;
}

void GamePanel::ChangeLevel() {
  const char* word = LanguageManager::mLanguage == Language::Chinese ? "关卡" : "LEVEL";
  levelTitle->text = word + std::to_string(BrawnManager::Instance().tempLevelId);
}

void GamePanel::ShowScore(int score) {
  // The old score is read before it is overwritten: 120 followed by 150 pops up 30, while the
  // first score after ShowPanel has nothing to compare with and pops up nothing.
  const std::optional<int> shown = m_shownScore;
  m_shownScore = score;
  if (!scoreLabel) return;
  scoreLabel->text = std::to_string(score);
  if (shown && score > *shown && scorePop) scorePop->Play(score - *shown);
}

void GamePanel::ShowProgress(float value) {
  // After 0.4, a value of 0.3 leaves the bar at 0.4, and 1.2 is cut to 1.
  m_shownProgress = std::max(m_shownProgress, std::clamp(value, 0.0f, 1.0f));
  if (progressBar) progressBar->SetFillAmount(m_shownProgress);
}

// Shown for a new level: its figures start again from what the run announces.
void GamePanel::ShowPanel() {
  Owner().SetActive(true);
  m_shownScore.reset();
  m_shownProgress = 0.0f;
}

void GamePanel::HidePanel(std::function<void()> cellBack) {
  Owner().SetActive(false);
  PanelFadeOut();
  hideCellBack = std::move(cellBack);
}
