#pragma once
// 2000 coins for a rewarded video ("Coins"). Opens from the home panel's
// coin button, from the skin shop, and wherever coins run short.
#include "engine/ui/button.h"
#include "game/ui/base_panel.h"

class GetCoinsPanel : public BasePanel {
 public:
  static constexpr int kCoins = 2000;

  engine::Ref<engine::ui::Button> noBtn;
  engine::Ref<engine::ui::Button> freeBtn;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // Asks for the video; the coins are paid when it says so, panel or not.
  void GetCoins();

  static void Describe(engine::TypeBuilder<GetCoinsPanel>& t);
};
