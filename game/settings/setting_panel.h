#pragma once
// The settings panel, opened from the home screen: the music and sound
// switches, the customer-service e-mail line and the logout button where the
// channel has them, and the way out of the game. Its content follows the
// channel configuration the native layer reports.
//
// The four audio buttons carry no code here: the template wires them to the
// audio switches (game/audio/audio_switches.h).
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/bridge/channel_obj.h"
#include "game/ui/base_panel.h"

class SettingPanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> musicOpenBtn;
  engine::Ref<engine::ui::Button> musicCloseBtn;
  engine::Ref<engine::ui::Button> soundOpenBtn;
  engine::Ref<engine::ui::Button> soundCloseBtn;
  engine::Ref<engine::ui::Button> exitBtn;
  engine::Ref<engine::ui::Button> logoutBtn;  // shown only when the channel allows it
  engine::Ref<engine::ui::Text> email;        // the contact line; shown only when the channel allows it

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;

  static void Describe(engine::TypeBuilder<SettingPanel>& t);

 private:
  void OnChannelInfo(const ChannelObj& channel);
};
