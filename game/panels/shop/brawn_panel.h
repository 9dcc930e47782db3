#pragma once
// 10 brawns for a rewarded video ("Brawns"), added whole even above the
// refill ceiling. Opens from the home panel's brawn button and wherever a
// level cannot start for want of a brawn.
#include "engine/ui/button.h"
#include "game/ui/base_panel.h"

class BrawnPanel : public BasePanel {
 public:
  static constexpr int kBrawns = 10;

  engine::Ref<engine::ui::Button> noBtn;
  engine::Ref<engine::ui::Button> freeBtn;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // Asks for the video; the brawns are paid when it says so, panel or not.
  void GetBrawn();

  static void Describe(engine::TypeBuilder<BrawnPanel>& t);
};
