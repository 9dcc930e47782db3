/*
 * Shows one skin and passes its clicks to the shop panel, which owns buying and using. The card
 * decides nothing itself: the shop reads the stored state and hands it to UpdateState.
 */
#include "game/panels/shop/skin_item.h"

#include <string>

#include "game/panels/shop/skin_shop_panel.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(SkinItem)

void SkinItem::Describe(engine::TypeBuilder<SkinItem>& t) {
  t.Field("id", &SkinItem::id)
      .Field("price", &SkinItem::price)
      .Field("state", &SkinItem::state)
      .Field("priceObj", &SkinItem::priceObj)
      .Field("priceText", &SkinItem::priceText)
      .Field("buyBtn", &SkinItem::buyBtn)
      .Field("UseBtn", &SkinItem::UseBtn)
      .Field("UsedBtn", &SkinItem::UsedBtn);
}

void SkinItem::OnStart() {
  priceText->text = "X" + std::to_string(price);
  SkinShopPanel* shop = UIManager::Instance().GetPanel<SkinShopPanel>();
  if (!shop) return;  // reported by the panel manager
  const engine::Ref<SkinShopPanel> panel = shop;
  // The id is copied when the card starts, so a later change to it does not reach the buttons. The
  // Ref is tested on each click, as the shop may be gone by then.
  buyBtn->onClick.Subscribe([panel, skin = id] {
    if (panel) panel->Buy(skin);
  });
  UseBtn->onClick.Subscribe([panel, skin = id] {
    if (panel) panel->Use(skin);
  });
}

void SkinItem::UpdateState(int value) {
  state = value;
  if (value != kNotOwned && value != kOwned && value != kInUse) return;
  // The three tests exclude each other: state 1, for example, shows the use button and hides the
  // price, the buy button and the in-use button.
  priceObj->SetActive(value == kNotOwned);
  buyBtn->Owner().SetActive(value == kNotOwned);
  UseBtn->Owner().SetActive(value == kOwned);
  UsedBtn->Owner().SetActive(value == kInUse);
}
