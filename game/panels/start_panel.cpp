/*
 * Fills the start screen and leaves it for the main scene. Init resets the bar, requests a picture
 * from the native layer and starts SliderUpdate, which hands the bar to RunLoadingBar with GoMain
 * as its follow-up.
 */
#include "game/panels/start_panel.h"

#include "game/bridge/ad_show.h"
#include "game/bridge/callbacks.h"
#include "game/bridge/client_ide_system.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(StartPanel)

void StartPanel::Describe(engine::TypeBuilder<StartPanel>& t) {
  DescribeBase(t);
  t.Field("slider", &StartPanel::slider)
      .Field("bgImg", &StartPanel::bgImg)
      .Field("fillImg", &StartPanel::fillImg)
      .Field("loadText", &StartPanel::loadText)
      .Field("loadSpeed", &StartPanel::loadSpeed);
}

// Activates the object directly; BasePanel::ShowPanel is not called here.
void StartPanel::ShowPanel() {
  Owner().SetActive(true);
  AdShow::AdHome();
}

void StartPanel::Init() {
  AdShow::AdLoad();
  ResetLoadingBar(Parts());
  // The reply uses bgImg through this, so it is wrapped in WhileAlive instead of being passed
  // bare.
  ClientIdeSystem::Control(ClientIde::Img, CustomizeImgIndex::StartPanel,
                           WhileAlive<engine::SpriteRef>(this, [this](engine::SpriteRef picture) {
                             engine::LogInfo("flow", picture ? "已获得图片" : "未获得开始页面图片");
                             ShowBackgroundPicture(bgImg, picture);
                           }));
  StartRoutine(SliderUpdate());
}

engine::Routine StartPanel::SliderUpdate() {
  // Real time, so the game's time scale does not stretch this half second.
  co_await engine::WaitRealSeconds(0.5f);
  RunLoadingBar(Parts(), loadSpeed, [this] { GoMain(); });
}

void StartPanel::GoMain() {
  engine::Runtime::Current().Scenes().LoadScene("MainScene");
  UIManager::Instance().HidePanel<StartPanel>();
  AdShow::AdLoadEnd();
}

void StartPanel::HidePanel(std::function<void()> cellBack) { BasePanel::HidePanel(std::move(cellBack)); }
