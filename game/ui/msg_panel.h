#pragma once
// One message with an OK button: the game scene's start hint, the level
// select's word on a locked level. The ad placement is its caller's, who
// knows where it shows. Once dismissed it no longer takes touches, though
// it takes a moment to leave the screen.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

class MsgPanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Text> message;
  engine::Ref<engine::ui::Button> okBtm;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;

  static void Describe(engine::TypeBuilder<MsgPanel>& t);

 private:
  void BlockTouches(bool block);
};
