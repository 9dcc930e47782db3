/*
 * Sells skins for coins and records which one is in use. The settings store holds the truth, a
 * state for each skin plus the current skin's number; Buy and Use change the store first, and
 * RefItem then copies it onto the cards. Cards call back with their id, which must equal their
 * position in skinItems.
 */
#include "game/panels/shop/skin_shop_panel.h"

#include <cassert>

#include "engine/store/settings.h"
#include "game/bridge/ad_show.h"
#include "game/panels/main_panel.h"
#include "game/panels/shop/get_coins_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(SkinShopPanel)

namespace {

// A failed flush has been logged by the store, which keeps the values and
// writes them with the next flush.
void SaveSkinStates() { (void)engine::Settings().Flush(); }

}  // namespace

void SkinShopPanel::Describe(engine::TypeBuilder<SkinShopPanel>& t) {
  DescribeBase(t);
  t.Field("coins", &SkinShopPanel::coins)
      .Field("CloseBtn", &SkinShopPanel::CloseBtn)
      .Field("GetCoinsBtn", &SkinShopPanel::GetCoinsBtn)
      .Field("skinItems", &SkinShopPanel::skinItems);
}

void SkinShopPanel::Init() {
  ChangeCoins();
  CloseBtn->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<SkinShopPanel>();
    PlayButtonSound();
  });
  GetCoinsBtn->onClick.Subscribe([] {
    UIManager::Instance().ShowPanel<GetCoinsPanel>();
    PlayButtonSound();
  });
  engine::KeyValueStore& store = engine::Settings();
  for (const engine::Ref<SkinItem>& row : skinItems) {
    assert(row && "a skin shop row is missing from the template");
    // Seeds the store before this card is drawn. Once another skin has been chosen, skin 0 is
    // stored as owned rather than not owned, so this does not take the choice back.
    if (row->id == 0 && StoredState(0) == SkinItem::kNotOwned) {
      // The first skin is the one every ball starts in.
      store.SetInt(StateKey(0), SkinItem::kInUse);
      store.SetInt(SaveCurrentSkinName, 0);
      SaveSkinStates();
    }
    row->UpdateState(StoredState(row->id));
  }
}

void SkinShopPanel::ChangeCoins() { coins->text = std::to_string(BrawnManager::Instance().Coins()); }

void SkinShopPanel::Buy(int id) {
  PlayButtonSound();
  SkinItem& row = Row(id);
  BrawnManager& progress = BrawnManager::Instance();
  // A balance equal to the price is enough: 500 coins buy a 500-coin skin and leave 0. With less,
  // nothing is changed and the coin panel opens instead.
  if (progress.Coins() < row.price) {
    UIManager::Instance().ShowPanel<GetCoinsPanel>();
    return;
  }
  {
    // The price and the skin reach the store together: a kill between two
    // flushes would otherwise take the coins and leave the skin unbought.
    BrawnManager::Batch purchase;
    // Buying only makes the skin owned; the one in use stays so until Use is called.
    progress.DelCoins(row.price);
    engine::Settings().SetInt(StateKey(id), SkinItem::kOwned);
  }
  // Outside the block, so the purchase batch has ended before the labels and cards are refreshed.
  if (MainPanel* home = UIManager::Instance().GetPanel<MainPanel>()) home->ChangeCoins();
  ChangeCoins();
  RefItem();
}

void SkinShopPanel::Use(int id) {
  PlayButtonSound();
  // Called for its checks on the number alone; the card itself is not needed.
  Row(id);
  engine::KeyValueStore& store = engine::Settings();
  // Demotes whatever is in use before promoting the new skin, so just one remains in use. With
  // skin 2 in use, Use(5) stores 2 as owned, 5 as in use and 5 as current. In the other order the
  // loop would demote the new skin too; choosing the skin already in use simply restores it.
  for (const engine::Ref<SkinItem>& row : skinItems)
    if (StoredState(row->id) == SkinItem::kInUse) store.SetInt(StateKey(row->id), SkinItem::kOwned);
  store.SetInt(StateKey(id), SkinItem::kInUse);
  store.SetInt(SaveCurrentSkinName, id);
  // One flush after all the changes, so the old skin's state, the new one's and the current number
  // are written together.
  SaveSkinStates();
  RefItem();
}

void SkinShopPanel::RefItem() {
  for (const engine::Ref<SkinItem>& row : skinItems) row->UpdateState(StoredState(row->id));
}

void SkinShopPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

void SkinShopPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

// A skin with no entry in the store counts as not owned, so new skins need no set-up.
int SkinShopPanel::StoredState(int id) const { return engine::Settings().GetInt(StateKey(id), SkinItem::kNotOwned); }

// Finds a card by position and checks that its id agrees: id 3 must sit at skinItems[3]. The
// checks are asserts, gone from builds with NDEBUG, so the template has to keep this numbering.
SkinItem& SkinShopPanel::Row(int id) {
  assert(id >= 0 && id < static_cast<int>(skinItems.size()) && "no skin shop row of that number");
  SkinItem* row = skinItems[static_cast<size_t>(id)].Get();
  assert(row && row->id == id && "skin shop rows must be numbered by their position in skinItems");
  return *row;
}
