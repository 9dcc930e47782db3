/*
 * Grants the starter pack after a rewarded video. The claimed mark in BrawnManager rules
 * everything: PayPack tests it before paying, and ShowGetButton hides the button by it. After a
 * payment the tips panel shows the reward and is handed the refresh of the home figures.
 */
#include "game/panels/shop/pack_panel.h"

#include "engine/runtime/log.h"
#include "game/bridge/ad_show.h"
#include "game/panels/main_panel.h"
#include "game/panels/shop/rewarded_video.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/button_sound.h"
#include "game/ui/tips_panel.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(PackPanel)

namespace {

// Paid once per installation; false when it already was. Coins, brawns and
// the claimed mark reach the store together: a kill between them would
// leave the pack paid and claimable again, or claimed and unpaid.
bool PayPack() {
  BrawnManager& progress = BrawnManager::Instance();
  // Tested at payment time as well as on the button, because two requests can be under way before
  // the first is answered; the second then pays nothing.
  if (progress.IsGetPack()) return false;
  // Must be opened before the first change and stay in scope to the end of the function, so that
  // it covers all three.
  BrawnManager::Batch pack;
  progress.AddCoins(PackPanel::kCoins);
  progress.AddBrawns(PackPanel::kBrawns);
  progress.GetPack();
  return true;
}

// Given to the tips panel as a callback rather than called at payment; it does nothing when there
// is no home panel.
void RefreshHomeFigures() {
  if (MainPanel* home = UIManager::Instance().GetPanel<MainPanel>()) {
    home->ChangeBrawn();
    home->ChangeCoins();
  }
}

}  // namespace

void PackPanel::Describe(engine::TypeBuilder<PackPanel>& t) {
  DescribeBase(t);
  t.Field("closeBtn", &PackPanel::closeBtn)
      .Field("getPackBtn", &PackPanel::getPackBtn)
      .Field("itemSprite", &PackPanel::itemSprite);
}

void PackPanel::Init() {
  closeBtn->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<PackPanel>();
    PlayButtonSound();
  });
  getPackBtn->onClick.Subscribe([this] {
    GetPackReward();
    PlayButtonSound();
  });
  ShowGetButton();
}

void PackPanel::ShowGetButton() { getPackBtn->Owner().SetActive(!BrawnManager::Instance().IsGetPack()); }

void PackPanel::GetPackReward() {
  engine::LogInfo("shop", "获得礼包");
  // Holds a Ref and its own copy of the picture path, so the answer can still pay and show the
  // tips once the panel is gone.
  RequestRewardedVideo("GetPackItem", [panel = engine::Ref<PackPanel>(this), icon = itemSprite](bool due) {
    if (!due) {
      AdShow::AdAlert("获得礼包奖励失败!", "Failed to obtain Package!");
      return;
    }
    if (!PayPack()) {
      engine::LogWarning("shop", "the starter pack was claimed already; nothing more is paid");
      return;
    }
    if (auto* tips = UIManager::Instance().ShowPanel<TipsPanel>())
      tips->UpdateContext(AdShow::AdFanYi("新手礼包", "Starter pack"), icon, RefreshHomeFigures);
    // Takes the get button away as soon as the pack is paid, if the panel still exists.
    if (panel) panel->ShowGetButton();
  });
}

void PackPanel::ShowPanel() {
  BasePanel::ShowPanel();
  // Init runs this too, but the pack may have been claimed since then, so each opening looks
  // again.
  ShowGetButton();
  AdShow::AdCom();
}

void PackPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}
