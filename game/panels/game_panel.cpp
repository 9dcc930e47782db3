#include "game/panels/game_panel.h"

#include "game/localisation/language_manager.h"
#include "game/panels/pause_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(GamePanel)

void GamePanel::Describe(engine::TypeBuilder<GamePanel>& t) {
  DescribeBase(t);
  t.Field("pauseBtn", &GamePanel::pauseBtn).Field("levelTitle", &GamePanel::levelTitle);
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

void GamePanel::ShowPanel() { Owner().SetActive(true); }

void GamePanel::HidePanel(std::function<void()> cellBack) {
  Owner().SetActive(false);
  PanelFadeOut();
  hideCellBack = std::move(cellBack);
}
