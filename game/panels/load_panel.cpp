/*
 * Plays the loading screen: ShowPanel resets the bar, GoMain asks the native layer for a picture
 * and starts SliderUpdate, and the full bar runs the given action. The bar does not wait for the
 * picture, which is put in whenever it arrives.
 */
#include "game/panels/load_panel.h"

#include "game/bridge/ad_show.h"
#include "game/bridge/callbacks.h"
#include "game/bridge/client_ide_system.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(LoadPanel)

void LoadPanel::Describe(engine::TypeBuilder<LoadPanel>& t) {
  DescribeBase(t);
  t.Field("slider", &LoadPanel::slider)
      .Field("bgImg", &LoadPanel::bgImg)
      .Field("fillImg", &LoadPanel::fillImg)
      .Field("loadText", &LoadPanel::loadText)
      .Field("loadSpeed", &LoadPanel::loadSpeed);
}

void LoadPanel::ShowPanel() {
  Owner().SetActive(true);
  ResetLoadingBar(Parts());
}

void LoadPanel::GoMain(std::function<void()> action) {
  AdShow::AdLoad();
  // The callback captures a bare this, so it is wrapped in WhileAlive to tie it to the panel's
  // life.
  ClientIdeSystem::Control(ClientIde::Img, CustomizeImgIndex::LoadPanel,
                           WhileAlive<engine::SpriteRef>(this, [this](engine::SpriteRef picture) {
                             if (!picture) engine::LogInfo("flow", "未获得加载页面图片");
                             ShowBackgroundPicture(bgImg, picture);
                           }));
  StartRoutine(SliderUpdate(std::move(action)));
}

engine::Routine LoadPanel::SliderUpdate(std::function<void()> action) {
  // Lifts the black tint that ResetLoadingBar left on the background, half a second before the bar
  // starts.
  bgImg->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  co_await engine::WaitRealSeconds(0.5f);
  RunLoadingBar(Parts(), loadSpeed, [action = std::move(action)] {
    // The action may be empty; when there is one, it runs before the panel hides.
    if (action) action();
    UIManager::Instance().HidePanel<LoadPanel>();
    AdShow::AdLoadEnd();
  });
}

void LoadPanel::HidePanel(std::function<void()> cellBack) { BasePanel::HidePanel(std::move(cellBack)); }
