/*
 * Hands the choice between asking and quitting to the ad layer as two callbacks. The yes button
 * and the quit callback both end in ExitGame, so the two ways out behave alike.
 */
#include "game/settings/exit_panel.h"

#include "game/bridge/ad_show.h"
#include "game/bridge/callbacks.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(ExitPanel)

void ExitPanel::Describe(engine::TypeBuilder<ExitPanel>& t) {
  DescribeBase(t);
  t.Field("noBtn", &ExitPanel::noBtn).Field("yesBtn", &ExitPanel::yesBtn);
}

void ExitPanel::Init() {
  noBtn->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<ExitPanel>();
    PlayButtonSound();
  });
  yesBtn->onClick.Subscribe([this] {
    ExitGame();
    PlayButtonSound();
  });
}

void ExitPanel::ShowPanel() {
  // Both callbacks use this panel, so WhileAlive ties them to its lifetime in case the answer
  // comes late.
  AdShow::AdQuitFrom(WhileAlive<>(this,
                                  [this] {
                                    AdShow::AdCom();
                                    PanelFadeIn();
                                  }),
                     WhileAlive<>(this, [this] { ExitGame(); }));
}

void ExitPanel::HidePanel(std::function<void()> cellBack) {
  PanelFadeOut();
  // Kept for later; it is not called here.
  hideCellBack = std::move(cellBack);
}

void ExitPanel::Ask() {
  if (ExitPanel* exit = UIManager::Instance().GetPanel<ExitPanel>()) exit->ShowPanel();
}

void ExitPanel::ExitGame() {
  // Also reached when the channel quits at once, with the panel not yet faded in.
  UIManager::Instance().HidePanel<ExitPanel>();
  AdShow::AdQuit();
}
