#include "game/ui/tips_panel.h"

#include <cassert>

#include "game/bridge/ad_show.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(TipsPanel)

void TipsPanel::Describe(engine::TypeBuilder<TipsPanel>& t) {
  DescribeBase(t);
  t.Field("image", &TipsPanel::image)
      .Field("countText", &TipsPanel::countText)
      .Field("getBtn", &TipsPanel::getBtn)
      .Field("sprites", &TipsPanel::sprites);
}

void TipsPanel::Init() {
  getBtn->onClick.Subscribe([this] { Confirm(); });
}

void TipsPanel::Confirm() {
  if (GetAction) {
    auto action = std::move(GetAction);
    GetAction = nullptr;
    action();
  }
  UIManager::Instance().HidePanel<TipsPanel>();
  PlayButtonSound();
}

void TipsPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

void TipsPanel::HidePanel(std::function<void()> cellBack) { BasePanel::HidePanel(std::move(cellBack)); }

void TipsPanel::UpdateContext(int type, int count, std::function<void()> cellBack) {
  countText->text = std::to_string(count);
  GetImg(type);
  GetAction = std::move(cellBack);
}

void TipsPanel::UpdateContext(const std::string& name, const std::string& icon, std::function<void()> cellBack) {
  UpdateContext(name, icon);
  GetAction = std::move(cellBack);
}

void TipsPanel::UpdateContext(const std::string& name, const std::string& icon) {
  countText->text = name;
  image->SetSprite(icon);
}

void TipsPanel::GetImg(int type) {
  assert(sprites.size() >= 2 && "TipsPanel template needs the coin and the brawn icon in sprites");
  image->SetSprite(type == kBrawnReward ? sprites[1] : sprites[0]);
  image->SetNativeSize();
}
