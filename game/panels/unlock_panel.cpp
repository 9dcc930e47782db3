/*
 * Trades a rewarded video for the next level. The unlock button sends a request to the native
 * layer, whose reply either raises the stored level, refreshes the level panel and closes this
 * one, or shows a failure notice.
 */
#include "game/panels/unlock_panel.h"

#include "game/bridge/ad_show.h"
#include "game/bridge/client_ide_system.h"
#include "game/panels/level_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/button_sound.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(UnlockPanel)

void UnlockPanel::Describe(engine::TypeBuilder<UnlockPanel>& t) {
  DescribeBase(t);
  t.Field("unLockBtn", &UnlockPanel::unLockBtn).Field("closeBtn", &UnlockPanel::closeBtn);
}

void UnlockPanel::Init() {
  closeBtn->onClick.Subscribe([] {
    UIManager::Instance().HidePanel<UnlockPanel>();
    PlayButtonSound();
  });
  unLockBtn->onClick.Subscribe([this] {
    PlayButtonSound();
    UnLockLevel();
  });
}

void UnlockPanel::UnLockLevel() {
  // The reply may come after the panel is gone; the grant does not depend on it.
  ClientIdeSystem::Control(ClientIde::Video, "unLock", true, [](bool watched) {
    // An unwatched video changes no progress and leaves this panel open, so the button can be
    // pressed again.
    if (!watched) {
      AdShow::AdAlert("解锁关卡失败!", "Unlock level failed!");
      return;
    }
    BrawnManager::Instance().NextLevel();
    // Without a level panel only the refresh is skipped; the level is already stored by then.
    // Panels are reached through UIManager because the reply holds no pointer to this one.
    if (LevelPanel* levels = UIManager::Instance().GetPanel<LevelPanel>()) levels->SetUnLockingStatus();
    UIManager::Instance().HidePanel<UnlockPanel>();
    AdShow::AdAlert("恭喜成功解锁下一关卡!", "Congratulations on successfully unlocking the next level!");
  });
}

void UnlockPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

void UnlockPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}
