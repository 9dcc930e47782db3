/*
 * Wires the panel's own buttons and asks the native layer for the channel configuration, whose
 * answer then decides which controls stay visible. Showing and hiding go through the base panel,
 * each followed by its ad placement.
 */
#include "game/settings/setting_panel.h"

#include "game/bridge/ad_show.h"
#include "game/bridge/callbacks.h"
#include "game/bridge/client_ide_system.h"
#include "game/settings/exit_panel.h"
#include "game/settings/logout_panel.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(SettingPanel)

namespace {

// The store channels whose rules keep the game's own audio switches off the panel.
bool HidesAudioSwitches(Channel channel) {
  return channel == Channel::oppo || channel == Channel::oppo_rpk || channel == Channel::oppo_o_rpk;
}

}  // namespace

void SettingPanel::Describe(engine::TypeBuilder<SettingPanel>& t) {
  DescribeBase(t);
  t.Field("closeBtn", &SettingPanel::closeBtn)
      .Field("musicOpenBtn", &SettingPanel::musicOpenBtn)
      .Field("musicCloseBtn", &SettingPanel::musicCloseBtn)
      .Field("soundOpenBtn", &SettingPanel::soundOpenBtn)
      .Field("soundCloseBtn", &SettingPanel::soundCloseBtn)
      .Field("exitBtn", &SettingPanel::exitBtn)
      .Field("logoutBtn", &SettingPanel::logoutBtn)
      .Field("email", &SettingPanel::email);
}

void SettingPanel::Init() {
  // The handler touches this panel's widgets, so WhileAlive keeps a late answer from reaching a
  // panel that is gone.
  ClientIdeSystem::Control(ClientIde::ChannelInfo,
                           WhileAlive<ChannelObj>(this, [this](ChannelObj channel) { OnChannelInfo(channel); }));
  closeBtn->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<SettingPanel>();
    PlayButtonSound();
  });
  exitBtn->onClick.Subscribe([] {
    // Goes through Ask instead of ShowPanel<ExitPanel>, because the exit panel may quit without
    // showing itself.
    ExitPanel::Ask();
    PlayButtonSound();
  });
  logoutBtn->onClick.Subscribe([] {
    UIManager::Instance().ShowPanel<LogoutPanel>();
    PlayButtonSound();
  });
}

void SettingPanel::OnChannelInfo(const ChannelObj& channel) {
  logoutBtn->Owner().SetActive(channel.showLogout());
  email->Owner().SetActive(channel.showMail());
  // Filled in whether or not the line is visible.
  email->text = AdShow::AdFanYi("客服邮箱:", "Email:") + channel.mail();
  // The switches are just hidden here, not shown again: for other channels they keep the state
  // they already have.
  if (!HidesAudioSwitches(channel.initChannel())) return;
  // A switch that is not set is skipped, so a template may leave some out.
  for (const engine::Ref<engine::ui::Button>& button : {musicOpenBtn, musicCloseBtn, soundOpenBtn, soundCloseBtn})
    if (button) button->Owner().SetActive(false);
}

void SettingPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

void SettingPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}
