/*
 * Trades a rewarded video for coins and updates the balances shown on the home screen and in the
 * skin shop. As on the brawn panel, the click only sends the request and the callback does the
 * rest.
 */
#include "game/panels/shop/get_coins_panel.h"

#include "game/bridge/ad_show.h"
#include "game/panels/main_panel.h"
#include "game/panels/shop/rewarded_video.h"
#include "game/panels/shop/skin_shop_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(GetCoinsPanel)

void GetCoinsPanel::Describe(engine::TypeBuilder<GetCoinsPanel>& t) {
  DescribeBase(t);
  t.Field("noBtn", &GetCoinsPanel::noBtn).Field("freeBtn", &GetCoinsPanel::freeBtn);
}

void GetCoinsPanel::Init() {
  noBtn->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<GetCoinsPanel>();
    PlayButtonSound();
  });
  freeBtn->onClick.Subscribe([this] {
    GetCoins();
    PlayButtonSound();
  });
}

void GetCoinsPanel::GetCoins() {
  // Captures no panel, since the answer may come after this one has closed. A refused reward
  // changes no balance and leaves the panel as it is, so the player can ask again.
  RequestRewardedVideo("Coins", [](bool due) {
    if (!due) {
      AdShow::AdAlert("领取金币失败!", "Failed to collect coins!");
      return;
    }
    BrawnManager::Instance().AddCoins(kCoins);  // flushed before the alert says so
    UIManager& panels = UIManager::Instance();
    // Each panel writes its coin text only when told to, so both are refreshed after the payment;
    // refreshing earlier would show the old balance.
    if (MainPanel* home = panels.GetPanel<MainPanel>()) home->ChangeCoins();
    // Made hidden if the shop was never opened, so that it shows the coins.
    if (SkinShopPanel* shop = panels.GetPanel<SkinShopPanel>()) shop->ChangeCoins();
    // Closed before the alert.
    panels.HidePanel<GetCoinsPanel>();
    AdShow::AdAlert("恭喜成功领取2000金币!", "Congratulations on successfully get 2000 coins!");
  });
}

void GetCoinsPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

void GetCoinsPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}
