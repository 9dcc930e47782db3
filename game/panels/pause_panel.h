#pragma once
// Freezes the run (time scale 0) while it shows; replay, home or resume.
#include "engine/ui/button.h"
#include "game/ui/base_panel.h"

class PausePanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Button> restartBtn;
  engine::Ref<engine::ui::Button> homeBtn;
  engine::Ref<engine::ui::Button> resumeBtn;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void Restart();
  void GoHome();
  void Resume();

  static void Describe(engine::TypeBuilder<PausePanel>& t);
};
