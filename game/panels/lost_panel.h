#pragma once
// Shown when the ball dies: the next level for a rewarded video, a replay
// for a brawn, or home.
#include "engine/ui/button.h"
#include "game/ui/base_panel.h"

class LostPanel : public BasePanel {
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

  static void Describe(engine::TypeBuilder<LostPanel>& t);
};
