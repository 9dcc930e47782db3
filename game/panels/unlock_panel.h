#pragma once
// Offers the next locked level for a rewarded video.
#include "engine/ui/button.h"
#include "game/ui/base_panel.h"

class UnlockPanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Button> unLockBtn;
  engine::Ref<engine::ui::Button> closeBtn;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void UnLockLevel();

  static void Describe(engine::TypeBuilder<UnlockPanel>& t);
};
