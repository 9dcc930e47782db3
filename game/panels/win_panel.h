#pragma once
// Shown when the ball reaches the finish: records the new highest level and
// offers the next level, a replay and the way home.
#include "engine/ui/button.h"
#include "game/ui/base_panel.h"

class WinPanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Button> nextBtn;
  engine::Ref<engine::ui::Button> restartBtn;
  engine::Ref<engine::ui::Button> homeBtn;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void Next();
  void Restart();
  void GoHome();

  static void Describe(engine::TypeBuilder<WinPanel>& t);
};
