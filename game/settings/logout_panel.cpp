/*
 * Wires the two buttons and frames the panel with ad placements: the common one when it shows, the
 * home one when it hides.
 */
#include "game/settings/logout_panel.h"

#include "game/bridge/ad_show.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(LogoutPanel)

void LogoutPanel::Describe(engine::TypeBuilder<LogoutPanel>& t) {
  DescribeBase(t);
  t.Field("noBtn", &LogoutPanel::noBtn).Field("yesBtn", &LogoutPanel::yesBtn);
}

void LogoutPanel::Init() {
  noBtn->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<LogoutPanel>();
    PlayButtonSound();
  });
  yesBtn->onClick.Subscribe([this] {
    LogoutGame();
    PlayButtonSound();
  });
}

void LogoutPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

void LogoutPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  // Requested as soon as hiding has been asked for; it does not wait for cellBack.
  AdShow::AdHome();
}

void LogoutPanel::LogoutGame() { AdShow::AdLogout(); }
