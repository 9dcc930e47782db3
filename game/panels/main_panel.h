#pragma once
// The home screen: coins, brawns against their ceiling with the time since
// the last refill, the refill check every frame while it shows, the
// first-run set-up of the progress store, a replaceable background, and the
// buttons into the game and the shell's other screens.
#include <cstdint>
#include <string>

#include "engine/image/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bridge/channel_obj.h"
#include "game/ui/base_panel.h"
#include "game/ui/home_counters.h"

class MainPanel : public BasePanel, public HomeCounters {
 public:
  engine::Ref<engine::ui::Text> coins;
  engine::Ref<engine::ui::Text> brawns;
  engine::Ref<engine::ui::Text> brawnsTime;
  engine::Ref<engine::ui::Button> playBtn;
  // The caption under play: the level it starts.
  engine::Ref<engine::ui::Text> playLevel;
  engine::Ref<engine::ui::Button> privacyBtn;
  engine::Ref<engine::ui::Button> moveBtn;
  engine::Ref<engine::ui::Button> settingBtn;
  engine::Ref<engine::ui::Button> coinsBtn;
  engine::Ref<engine::ui::Button> brawnBtn;
  engine::Ref<engine::ui::Button> signBtn;
  engine::Ref<engine::ui::Button> shopBtn;
  engine::Ref<engine::ui::Button> turnBtn;
  engine::Ref<engine::ui::Button> packBtn;
  // The way into the level select.
  engine::Ref<engine::ui::Button> levelBtn;
  engine::Ref<engine::ui::Image> bgImg;
  int64_t timeSpan = 0;  // seconds since the refill stamp at the last check
  std::string firstValueName = "FirstTestValue";

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void ChangeCoins() override;
  void ChangeBrawn() override;
  void ChangePlayLevel();
  void GetBrawn();
  // With nothing on top of the home screen: the exit confirmation, as the
  // settings panel's exit button opens it.
  bool AnswerBackKey() override;

  static void Describe(engine::TypeBuilder<MainPanel>& t);

 protected:
  void OnUpdate() override { GetBrawn(); }

 private:
  void FirstRun();
  void OnChannelInfo(const ChannelObj& channel);
  void WireButtons();
  void OnBackgroundPicture(const engine::SpriteRef& picture);
};
