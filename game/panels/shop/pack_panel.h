#pragma once
// The starter pack, once per installation: 2000 coins and 20 brawns for a
// rewarded video ("GetPackItem"), then the pack counts as claimed for good
// (BrawnManager::IsGetPack) and its get button stays hidden.
#include <string>

#include "engine/ui/button.h"
#include "game/ui/base_panel.h"

class PackPanel : public BasePanel {
 public:
  static constexpr int kCoins = 2000;
  static constexpr int kBrawns = 20;

  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> getPackBtn;  // shown while the pack is unclaimed
  std::string itemSprite;                      // picture path for the tips panel after the grant

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // Asks for the video; the pack is paid when it says so, panel or not.
  void GetPackReward();

  static void Describe(engine::TypeBuilder<PackPanel>& t);

 private:
  void ShowGetButton();
};
