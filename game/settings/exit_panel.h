#pragma once
// The exit confirmation. Whether it shows at all is the channel's call: a
// channel that brings its own exit dialogue gets this one, any other quits
// at once.
#include "engine/ui/button.h"
#include "game/ui/base_panel.h"

class ExitPanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Button> noBtn;
  engine::Ref<engine::ui::Button> yesBtn;

  void Init() override;
  // Waits for the channel configuration, then fades in (with the common
  // panel placement) or quits.
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // Hides the panel and asks the native layer to quit.
  void ExitGame();

  // What the settings panel's exit button does (and the back key on the
  // home screen): the panel is fetched hidden and decides for itself.
  static void Ask();

  static void Describe(engine::TypeBuilder<ExitPanel>& t);
};
