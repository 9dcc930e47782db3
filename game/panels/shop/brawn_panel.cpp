/*
 * Trades a rewarded video for brawns and updates the home screen's count. The click only sends the
 * request; payment, closing and the alert all happen in the answer's callback.
 */
#include "game/panels/shop/brawn_panel.h"

#include "game/bridge/ad_show.h"
#include "game/panels/main_panel.h"
#include "game/panels/shop/rewarded_video.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(BrawnPanel)

void BrawnPanel::Describe(engine::TypeBuilder<BrawnPanel>& t) {
  DescribeBase(t);
  t.Field("noBtn", &BrawnPanel::noBtn).Field("freeBtn", &BrawnPanel::freeBtn);
}

void BrawnPanel::Init() {
  noBtn->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<BrawnPanel>();
    PlayButtonSound();
  });
  freeBtn->onClick.Subscribe([this] {
    GetBrawn();
    PlayButtonSound();
  });
}

void BrawnPanel::GetBrawn() {
  // Captures nothing of the panel, which may be gone by the time the answer comes; everything it
  // needs is reached through the singletons.
  RequestRewardedVideo("Brawns", [](bool due) {
    if (!due) {
      AdShow::AdAlert("领取体力失败!", "Failed to collect brawns!");
      return;
    }
    BrawnManager::Instance().AddBrawns(kBrawns);  // flushed before the alert says so
    UIManager& panels = UIManager::Instance();
    // The home label holds a text written earlier, so it must be told of the new count; without a
    // home panel there is nothing to update.
    if (MainPanel* home = panels.GetPanel<MainPanel>()) home->ChangeBrawn();
    panels.HidePanel<BrawnPanel>();
    AdShow::AdAlert("恭喜成功领取10体力!", "Congratulations on successfully get 10 brawns!");
  });
}

void BrawnPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

// Switches back to the home placement, undoing the one ShowPanel asked for.
void BrawnPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}
