#include "game/ui/msg_panel.h"

#include "game/bridge/ad_show.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(MsgPanel)

void MsgPanel::Describe(engine::TypeBuilder<MsgPanel>& t) {
  DescribeBase(t);
  t.Field("message", &MsgPanel::message).Field("okBtm", &MsgPanel::okBtm);
}

void MsgPanel::Init() {
  okBtm->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<MsgPanel>();
    PlayButtonSound();
  });
}

void MsgPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdInGame();
}

void MsgPanel::HidePanel(std::function<void()> cellBack) { BasePanel::HidePanel(std::move(cellBack)); }
