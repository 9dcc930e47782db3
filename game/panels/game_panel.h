#pragma once
// The in-game panel: the level label and the pause button, which reacts
// the moment it is pressed.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

class GamePanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Button> pauseBtn;
  engine::Ref<engine::ui::Text> levelTitle;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // Rewrites the level label from the level being played.
  void ChangeLevel();
  // What the pause button does the moment it is pressed.
  void Pause();
  // A running level pauses, as with the pause button.
  bool AnswerBackKey() override;

  static void Describe(engine::TypeBuilder<GamePanel>& t);
};
