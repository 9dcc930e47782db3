#pragma once
// The logout confirmation, on channels that have an account to log out of.
#include "engine/ui/button.h"
#include "game/ui/base_panel.h"

class LogoutPanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Button> noBtn;
  engine::Ref<engine::ui::Button> yesBtn;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // Asks the native layer to log out; the panel stays until the player closes it.
  void LogoutGame();

  static void Describe(engine::TypeBuilder<LogoutPanel>& t);
};
