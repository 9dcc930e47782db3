/*
 * Fills the home screen from BrawnManager and sends its buttons to the panels and scenes behind
 * them. Init does the first-run set-up, then wires the buttons and writes the coin, brawn and
 * level captions. After that the captions are rewritten only on a call: panels that pay or charge
 * call ChangeCoins and ChangeBrawn, and GetBrawn, run from OnUpdate, calls ChangeBrawn after a
 * refill. The channel flags and the background picture are asked of ClientIdeSystem and handled in
 * callbacks.
 */
#include "game/panels/main_panel.h"

#include <functional>

#include "engine/store/settings.h"
#include "engine/tween/tweens.h"
#include "game/bridge/ad_show.h"
#include "game/bridge/callbacks.h"
#include "game/bridge/client_ide_system.h"
#include "game/panels/level_panel.h"
#include "game/panels/shop/brawn_panel.h"
#include "game/panels/shop/get_coins_panel.h"
#include "game/panels/shop/pack_panel.h"
#include "game/panels/shop/skin_shop_panel.h"
#include "game/panels/wheel/turn_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/settings/exit_panel.h"
#include "game/settings/setting_panel.h"
#include "game/signin/sign_panel.h"
#include "game/ui/button_sound.h"
#include "game/ui/host_picture.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(MainPanel)

void MainPanel::Describe(engine::TypeBuilder<MainPanel>& t) {
  DescribeBase(t);
  t.Field("coins", &MainPanel::coins)
      .Field("brawns", &MainPanel::brawns)
      .Field("brawnsTime", &MainPanel::brawnsTime)
      .Field("playBtn", &MainPanel::playBtn)
      .Field("playLevel", &MainPanel::playLevel)
      .Field("privacyBtn", &MainPanel::privacyBtn)
      .Field("moveBtn", &MainPanel::moveBtn)
      .Field("settingBtn", &MainPanel::settingBtn)
      .Field("coinsBtn", &MainPanel::coinsBtn)
      .Field("brawnBtn", &MainPanel::brawnBtn)
      .Field("signBtn", &MainPanel::signBtn)
      .Field("shopBtn", &MainPanel::shopBtn)
      .Field("turnBtn", &MainPanel::turnBtn)
      .Field("packBtn", &MainPanel::packBtn)
      .Field("levelBtn", &MainPanel::levelBtn)
      .Field("bgImg", &MainPanel::bgImg);
}

void MainPanel::Init() {
  // Goes before the Change calls below, which put the manager's figures on the labels.
  FirstRun();
  ClientIdeSystem::Control(ClientIde::ChannelInfo,
                           WhileAlive<ChannelObj>(this, [this](ChannelObj channel) { OnChannelInfo(channel); }));
  WireButtons();
  ChangeCoins();
  ChangeBrawn();
  ChangePlayLevel();
}

// The marker is written after the set-up, so a kill between the two repeats the set-up at the next
// start; the other order could mark a store that was never set up. Any marker other than 0 counts
// as done.
void MainPanel::FirstRun() {
  engine::KeyValueStore& store = engine::Settings();
  if (store.GetInt(firstValueName, 0) != 0) return;
  BrawnManager::Instance().InitFirstRun();
  store.SetInt(firstValueName, 1);
  if (!store.Flush()) engine::LogWarning("flow", "the first-run marker could not be flushed; it stays pending");
}

// The channel decides whether these two buttons show at all; a template may leave either out.
void MainPanel::OnChannelInfo(const ChannelObj& channel) {
  if (moveBtn) moveBtn->Owner().SetActive(channel.moreGames());
  if (privacyBtn) privacyBtn->Owner().SetActive(channel.ysclBtn());
}

void MainPanel::WireButtons() {
  // Every home button does its thing, then clicks.
  const auto wire = [](const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
    // A button the template leaves out is skipped, unlike on the run-ending panels, where WireOne
    // asserts.
    if (!button) return;
    button->onClick.Subscribe([action = std::move(action)] {
      action();
      PlayButtonSound();
    });
  };
  wire(playBtn, [] { engine::Runtime::Current().Scenes().LoadScene("LoadScene"); });
  wire(privacyBtn, [] { AdShow::AdYscl(); });
  wire(moveBtn, [] { AdShow::AdMore(); });
  wire(settingBtn, [] { UIManager::Instance().ShowPanel<SettingPanel>(); });
  wire(coinsBtn, [] { UIManager::Instance().ShowPanel<GetCoinsPanel>(); });
  wire(brawnBtn, [] { UIManager::Instance().ShowPanel<BrawnPanel>(); });
  wire(signBtn, [] { UIManager::Instance().ShowPanel<SignPanel>(); });
  wire(shopBtn, [] { UIManager::Instance().ShowPanel<SkinShopPanel>(); });
  wire(turnBtn, [] { UIManager::Instance().ShowPanel<TurnPanel>(); });
  wire(packBtn, [] { UIManager::Instance().ShowPanel<PackPanel>(); });
  wire(levelBtn, [] { UIManager::Instance().ShowPanel<LevelPanel>(); });
}

// Handles the key whatever the player then answers, and clicks after the action as the buttons do.
bool MainPanel::AnswerBackKey() {
  ExitPanel::Ask();
  PlayButtonSound();
  return true;
}

void MainPanel::ChangeCoins() { coins->text = std::to_string(BrawnManager::Instance().Coins()); }

// The count can pass the ceiling, since bought brawns are added whole. With a ceiling of 5, for
// example, 3 brawns read "3/5" with the clock shown, and 12 read "12/5" with it hidden.
void MainPanel::ChangeBrawn() {
  const int count = BrawnManager::Instance().Brawns();
  brawns->text = std::to_string(count) + "/" + std::to_string(BrawnManager::BrawnsMax);
  brawnsTime->Owner().SetActive(count < BrawnManager::BrawnsMax);
}

void MainPanel::ChangePlayLevel() {
  if (!playLevel) return;
  const std::string number = std::to_string(BrawnManager::Instance().tempLevelId);
  playLevel->text = AdShow::AdFanYi("关卡 " + number, "LEVEL " + number);
}

// Rewrites the clock on every call, but the count only when the check reports a refill. The parts
// are not padded: 3725 seconds give 62 % 60 = 2 minutes and 5 seconds, shown as "2:5", and -65
// seconds show as "-1:-5".
void MainPanel::GetBrawn() {
  const BrawnRefillCheck check = BrawnManager::Instance().CheckBrawnRefill();
  timeSpan = check.elapsedSeconds;
  // The minutes and seconds components of the span, as a clock reads them:
  // whole hours are not shown, and a span that went back shows both negative.
  const int64_t minutes = (timeSpan / 60) % 60;
  const int64_t seconds = timeSpan % 60;
  brawnsTime->text = std::to_string(minutes) + ":" + std::to_string(seconds);
  if (check.refreshBrawns) ChangeBrawn();
}

void MainPanel::ShowPanel() {
  Owner().SetActive(true);
  // Fully transparent until the picture callback fades it in, so the template's own background
  // does not flash up first.
  bgImg->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  ClientIdeSystem::Control(
      ClientIde::Img, CustomizeImgIndex::MainPanel,
      WhileAlive<engine::SpriteRef>(this, [this](engine::SpriteRef picture) { OnBackgroundPicture(picture); }));
  AdShow::AdHome();
}

// Both outcomes end in the same one-second fade to full alpha. Without a picture the colour is
// still the black from ShowPanel; with one it is set to white first, alpha still 0, so that the
// fade has something to raise.
void MainPanel::OnBackgroundPicture(const engine::SpriteRef& picture) {
  if (!picture) {
    engine::LogInfo("flow", "未获得主菜单页面图片");
  } else {
    bgImg->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    bgImg->SetPicture(InterfacePicture(picture));
  }
  engine::Tweens::Fade(bgImg, 1.0f, 1.0f).SetEase(engine::Ease::OutCirc);
}

// Hides the object at once, before the base class gets the callback.
void MainPanel::HidePanel(std::function<void()> cellBack) {
  Owner().SetActive(false);
  BasePanel::HidePanel(std::move(cellBack));
}
