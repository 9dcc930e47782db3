#pragma once
// One row (a card) of the skin shop: the skin's number and price, and which
// of its parts show for the skin's state.
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class SkinItem : public engine::Component {
 public:
  // Skin states, as stored per skin.
  static constexpr int kNotOwned = 0;  // price and buy button
  static constexpr int kOwned = 1;     // use button
  static constexpr int kInUse = 2;     // in-use button

  // The row's position in the shop's rows and the position of its material
  // in the game scene's skin list.
  int id = 0;
  int price = 0;
  int state = kNotOwned;
  engine::Ref<engine::SceneObject> priceObj;  // coin icon and price, shown while not owned
  engine::Ref<engine::ui::Text> priceText;
  engine::Ref<engine::ui::Button> buyBtn;
  engine::Ref<engine::ui::Button> UseBtn;
  engine::Ref<engine::ui::Button> UsedBtn;  // shows the skin in use; does nothing

  // Keeps `value` and shows the parts of that state, hiding the others. A
  // value that is no state (a damaged store) is kept and changes nothing.
  void UpdateState(int value);

  static void Describe(engine::TypeBuilder<SkinItem>& t);

 protected:
  void OnStart() override;
};
