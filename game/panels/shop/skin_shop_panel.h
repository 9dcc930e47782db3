#pragma once
// The skin shop: coins on the ball's looks and the choice of the look in
// use, one SkinItem card per skin. Per skin the store keeps its state
// ("KorriItemSkin" + number: not owned, owned, in use) and, under
// "CurrentKorriSkinNum", the number the game scene dresses the ball in. On
// the first opening skin 0 is owned and in use without a purchase. Without
// the coins for a skin the coin grant panel opens instead.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/panels/shop/skin_item.h"
#include "game/ui/base_panel.h"

class SkinShopPanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Text> coins;
  engine::Ref<engine::ui::Button> CloseBtn;
  engine::Ref<engine::ui::Button> GetCoinsBtn;
  // Row N sells skin N: Buy and Use find a row by its number.
  std::vector<engine::Ref<SkinItem>> skinItems;
  std::string SaveSkinName = "KorriItemSkin";
  std::string SaveCurrentSkinName = "CurrentKorriSkinNum";

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void ChangeCoins();
  // Coins equal to the price are enough; a bought skin is owned, not worn.
  void Buy(int id);
  // Exactly one skin is in use afterwards.
  void Use(int id);
  // Every row shows its stored state again.
  void RefItem();

  static void Describe(engine::TypeBuilder<SkinShopPanel>& t);

 private:
  std::string StateKey(int id) const { return SaveSkinName + std::to_string(id); }
  int StoredState(int id) const;
  SkinItem& Row(int id);
};
