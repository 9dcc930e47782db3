#include "game/ui/msg_panel.h"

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
  BlockTouches(true);
}

// The message is dismissed the moment it starts leaving: while it slides
// and fades away, touches reach what lies below it (the in-game panel's
// pause button).
void MsgPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  BlockTouches(false);
}

void MsgPanel::BlockTouches(bool block) {
  panelCanvasGroup->blocksRaycasts = block;
  panelCanvasGroup->interactable = block;
}
