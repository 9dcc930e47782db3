// The skin shop: the first opening, buying at and below the price, putting a
// skin in use, and rows whose stored state is no state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/settings.h"
#include "game/panels/main_panel.h"
#include "game/panels/shop/get_coins_panel.h"
#include "game/panels/shop/skin_shop_panel.h"
#include "game/progress/brawn_manager.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

constexpr const char* kCurrentSkin = "CurrentKorriSkinNum";
std::string StateKey(int id) { return "KorriItemSkin" + std::to_string(id); }

class SkinShopTest : public testsupport::FlowTest {
 protected:
  // The shop opened from the home panel and at rest.
  SkinShopPanel& Shop() {
    Enter("MainScene");
    Tap(*Panel<MainPanel>()->shopBtn);
    Frames(40);
    SkinShopPanel* shop = Panel<SkinShopPanel>();
    EXPECT_NE(shop, nullptr);
    return *shop;
  }
  static SkinItem& Row(SkinShopPanel& shop, int id) { return *shop.skinItems.at(static_cast<size_t>(id)); }
  // Which of the row's parts show, as "price buy use used" flags.
  static std::string Shown(const SkinItem& row) {
    return std::string(row.priceObj->ActiveSelf() ? "P" : "-") + (row.buyBtn->Owner().ActiveSelf() ? "B" : "-") +
           (row.UseBtn->Owner().ActiveSelf() ? "U" : "-") + (row.UsedBtn->Owner().ActiveSelf() ? "I" : "-");
  }
  static int Stored(int id) { return engine::Settings().GetInt(StateKey(id), 0); }
};

TEST_F(SkinShopTest, TheFirstOpeningOwnsAndWearsTheFirstSkinAndOffersTheOthers) {
  SkinShopPanel& shop = Shop();
  ASSERT_GE(shop.skinItems.size(), 8u);
  EXPECT_EQ(Shown(Row(shop, 0)), "---I");
  EXPECT_EQ(Stored(0), SkinItem::kInUse);
  ASSERT_TRUE(engine::Settings().HasKey(kCurrentSkin));
  EXPECT_EQ(engine::Settings().GetInt(kCurrentSkin, -1), 0);
  for (size_t id = 1; id < shop.skinItems.size(); ++id) {
    SkinItem& row = *shop.skinItems[id];
    EXPECT_EQ(Shown(row), "PB--") << "skin " << id;
    EXPECT_EQ(row.priceText->text, "X" + std::to_string(row.price));
  }
  EXPECT_EQ(shop.coins->text, "0");
}

// A price paid in full, and one coin short of it.
TEST_F(SkinShopTest, CoinsEqualToThePriceBuyTheSkinAndOneCoinShortOpensTheCoinPanel) {
  struct Case {
    int skin;
    int coinsShort;
    bool bought;
  };
  for (const Case c : {Case{3, 0, true}, Case{4, 1, false}}) {
    SCOPED_TRACE(c.coinsShort);
    SkinShopPanel& shop = Shop();
    SkinItem& row = Row(shop, c.skin);
    BrawnManager::Instance().SetCoins(row.price - c.coinsShort);
    Tap(*row.buyBtn);
    Frames(40);
    EXPECT_EQ(BrawnManager::Instance().Coins(), c.bought ? 0 : row.price - 1);
    EXPECT_EQ(Stored(c.skin), c.bought ? SkinItem::kOwned : SkinItem::kNotOwned);
    EXPECT_EQ(Shown(row), c.bought ? "--U-" : "PB--");
    if (c.bought) {
      EXPECT_EQ(shop.coins->text, "0");
      EXPECT_EQ(Panel<MainPanel>()->coins->text, "0");
    }
    EXPECT_EQ(engine::Settings().GetInt(kCurrentSkin, -1), 0) << "a bought skin is not put in use";
    EXPECT_EQ(Panel<GetCoinsPanel>() != nullptr, !c.bought);
    UIManager::Instance().HidePanel<GetCoinsPanel>();
    UIManager::Instance().HidePanel<SkinShopPanel>();
    RunFor(1.0f);
  }
}

TEST_F(SkinShopTest, UsingASkinLeavesExactlyOneInUse) {
  engine::Settings().SetInt(StateKey(2), SkinItem::kOwned);
  engine::Settings().SetInt(StateKey(5), SkinItem::kOwned);
  SkinShopPanel& shop = Shop();
  Tap(*Row(shop, 5).UseBtn);
  Tap(*Row(shop, 2).UseBtn);
  std::vector<int> inUse;
  for (const auto& row : shop.skinItems)
    if (row->state == SkinItem::kInUse) inUse.push_back(row->id);
  EXPECT_EQ(inUse, std::vector<int>{2});
  EXPECT_EQ(Shown(Row(shop, 2)), "---I");
  EXPECT_EQ(Shown(Row(shop, 5)), "--U-");
  EXPECT_EQ(Shown(Row(shop, 0)), "--U-") << "the first skin is still owned";
  EXPECT_EQ(Stored(0), SkinItem::kOwned);
  EXPECT_EQ(Stored(5), SkinItem::kOwned);
  EXPECT_EQ(engine::Settings().GetInt(kCurrentSkin, -1), 2);
}

// A damaged or foreign store value is kept and changes nothing: the row
// keeps the parts it showed (the card's own, price and buy) through the
// first opening and every refresh after it.
TEST_F(SkinShopTest, AStoredStateThatIsNoStateKeepsTheRowAsItWas) {
  engine::Settings().SetInt(StateKey(4), 7);
  engine::Settings().SetInt(StateKey(6), -1);
  engine::Settings().SetInt(StateKey(1), SkinItem::kOwned);
  SkinShopPanel& shop = Shop();
  EXPECT_EQ(Row(shop, 4).state, 7);
  EXPECT_EQ(Shown(Row(shop, 4)), "PB--");
  EXPECT_EQ(Shown(Row(shop, 6)), "PB--");
  Tap(*Row(shop, 1).UseBtn);
  EXPECT_EQ(Stored(4), 7) << "only a skin in use goes back to owned";
  EXPECT_EQ(Shown(Row(shop, 4)), "PB--");
  EXPECT_EQ(Shown(Row(shop, 1)), "---I");
}

}  // namespace
