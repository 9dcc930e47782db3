#include "app/gallery_screens.h"

#include <cmath>

#include "app/panels_at_rest.h"
#include "app/virtual_frame.h"
#include "engine/input/input.h"
#include "engine/input/touch_script.h"
#include "engine/store/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ball.h"
#include "game/core/finish_set.h"
#include "game/core/ground_set.h"
#include "game/core/obstacle.h"
#include "game/core/rotator.h"
#include "game/luckybag/fdy_panel.h"
#include "game/luckybag/q_operate.h"
#include "game/luckybag/q_operate_function.h"
#include "game/ninegrid/gird_box.h"
#include "game/ninegrid/gird_panel.h"
#include "game/panels/game_panel.h"
#include "game/panels/level_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/shop/skin_shop_panel.h"
#include "game/panels/wheel/turn_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/settings/setting_panel.h"
#include "game/ui/msg_panel.h"
#include "game/ui/tips_panel.h"
#include "game/ui/ui_manager.h"
#include "tools/autoplayer/autoplayer.h"

namespace {

// The start screen's and the loading screen's bars take a few seconds.
constexpr int kSceneChangeFrames = 60 * 10;
// Into a start or loading screen far enough that its caption and bar have
// faded in and the bar is on its way (half a second's wait, a second's fade).
constexpr int kBarShownFrames = 60 * 2;
// The coins a reward notice shows in the gallery.
constexpr int kTipsCoins = 200;
// A level in play is pictured once the autoplayer has broken this many
// rings (and the shot's half second of lead frames has run), so its score,
// its bar and the pop of the last break, on its way out, are on screen. The
// autoplayer has at most kPlayFramesLimit frames to get there.
constexpr int kRingsBrokenForTheShot = 4;
constexpr int kPlayFramesLimit = 60 * 60;
// How far into its spin the turning wheel is pictured (with the shot's lead frames).
constexpr int kWheelSpinShownFrames = 60;
// How far into the death's moment it is pictured: the ball's drops near the
// top of their throw, the view in its first swings, the lost panel still to come.
constexpr int kDeathMomentShownFrames = 8;
// The frames a drag that turns glass under the ball takes, and how long the
// player looks for glass to die on.
constexpr int kTurnFrames = 6;
constexpr int kSeekGlassFramesLimit = 60 * 60;

void Frames(engine::Runtime& runtime, int count) {
  for (int i = 0; i < count; ++i) runtime.Step(kVirtualFrameSeconds);
}

bool Fail(std::string& problem, std::string why) {
  problem = std::move(why);
  return false;
}

// Runs until `scene` is loaded and has had its first frames (its scene
// component opens its panels on its first frame).
bool RunUntilScene(engine::Runtime& runtime, const std::string& scene, std::string& problem) {
  for (int frame = 0; frame < kSceneChangeFrames; ++frame) {
    if (runtime.Scenes().ActiveScene().name == scene) {
      Frames(runtime, 2);
      return true;
    }
    runtime.Step(kVirtualFrameSeconds);
  }
  return Fail(problem, "the game never reached " + scene + " (it is in " + runtime.Scenes().ActiveScene().name + ")");
}

// The panel of that class if it is up; never makes one.
template <typename T>
T* LivePanel() {
  auto& panels = UIManager::Instance().panelDic;
  const auto it = panels.find(UIManager::PanelName<T>());
  return it == panels.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
}

// A finger pressed and lifted at the centre of the button on screen, once
// the panels are at rest (a panel still fading out covers what is under it).
bool Tap(engine::Runtime& runtime, const engine::Ref<engine::ui::Button>& button, std::string& problem) {
  if (!RunUntilPanelsRest(runtime, kPanelRestFrames)) return Fail(problem, "the panels never came to rest for a tap");
  if (!button) return Fail(problem, "the button to tap is missing");
  auto* rect = button->Owner().GetComponent<engine::ui::RectTransform>();
  auto* canvas = button->Owner().GetComponentInParent<engine::ui::Canvas>();
  if (!rect || !canvas) return Fail(problem, button->Owner().Name() + " is not on a canvas");
  engine::Input::Play(engine::TouchScript().Press(canvas->CanvasToScreen(rect->CanvasRect().Center())).Release());
  Frames(runtime, 2);
  return true;
}

bool OpenStart(engine::Runtime& runtime, std::string&) {
  runtime.Scenes().LoadScene("StartScene");
  Frames(runtime, 2);
  return true;
}

bool OpenStartWithItsBar(engine::Runtime& runtime, std::string& problem) {
  if (!OpenStart(runtime, problem)) return false;
  Frames(runtime, kBarShownFrames);
  return true;
}

bool OpenHome(engine::Runtime& runtime, std::string& problem) {
  return OpenStart(runtime, problem) && RunUntilScene(runtime, "MainScene", problem);
}

bool OpenLevelSelect(engine::Runtime& runtime, std::string& problem) {
  if (!OpenHome(runtime, problem)) return false;
  MainPanel* home = LivePanel<MainPanel>();
  return home ? Tap(runtime, home->levelBtn, problem) : Fail(problem, "no home panel");
}

bool OpenUnlock(engine::Runtime& runtime, std::string& problem) {
  if (!OpenLevelSelect(runtime, problem)) return false;
  LevelPanel* levels = LivePanel<LevelPanel>();
  return levels ? Tap(runtime, levels->unlockBtn, problem) : Fail(problem, "no level select");
}

// A fresh install's sign-in: day 1 to sign, the other six to make up.
bool OpenSign(engine::Runtime& runtime, std::string& problem) {
  if (!OpenHome(runtime, problem)) return false;
  MainPanel* home = LivePanel<MainPanel>();
  return home ? Tap(runtime, home->signBtn, problem) : Fail(problem, "no home panel");
}

bool OpenTips(engine::Runtime& runtime, std::string& problem) {
  if (!OpenHome(runtime, problem)) return false;
  auto* tips = UIManager::Instance().ShowPanel<TipsPanel>();
  if (!tips) return Fail(problem, "no tips panel");
  tips->UpdateContext(0, kTipsCoins, nullptr);
  return true;
}

// A home panel button that opens a panel of the shop.
template <typename Button>
bool OpenFromHome(engine::Runtime& runtime, std::string& problem, Button MainPanel::*button) {
  if (!OpenHome(runtime, problem)) return false;
  MainPanel* home = LivePanel<MainPanel>();
  return home ? Tap(runtime, home->*button, problem) : Fail(problem, "no home panel");
}

bool OpenSkinShop(engine::Runtime& runtime, std::string& problem) {
  return OpenFromHome(runtime, problem, &MainPanel::shopBtn);
}

// The shop as a player sees it after a purchase: a skin to use beside the
// one in use and those for sale.
bool OpenSkinShopAfterABuy(engine::Runtime& runtime, std::string& problem) {
  if (!OpenSkinShop(runtime, problem)) return false;
  SkinShopPanel* shop = LivePanel<SkinShopPanel>();
  if (!shop || shop->skinItems.size() < 2) return Fail(problem, "no skin shop with its cards");
  if (!RunUntilPanelsRest(runtime, kPanelRestFrames)) return Fail(problem, "the skin shop never came to rest");
  engine::Settings().SetInt(shop->SaveSkinName + "1", SkinItem::kOwned);
  shop->RefItem();
  return true;
}

bool OpenGetCoins(engine::Runtime& runtime, std::string& problem) {
  return OpenFromHome(runtime, problem, &MainPanel::coinsBtn);
}

bool OpenBrawn(engine::Runtime& runtime, std::string& problem) {
  return OpenFromHome(runtime, problem, &MainPanel::brawnBtn);
}

bool OpenPack(engine::Runtime& runtime, std::string& problem) {
  return OpenFromHome(runtime, problem, &MainPanel::packBtn);
}

bool OpenSettings(engine::Runtime& runtime, std::string& problem) {
  return OpenFromHome(runtime, problem, &MainPanel::settingBtn);
}

// The desktop host's channel brings the exit confirmation and the logout.
bool OpenExit(engine::Runtime& runtime, std::string& problem) {
  if (!OpenSettings(runtime, problem)) return false;
  SettingPanel* settings = LivePanel<SettingPanel>();
  return settings ? Tap(runtime, settings->exitBtn, problem) : Fail(problem, "no settings panel");
}

bool OpenLogout(engine::Runtime& runtime, std::string& problem) {
  if (!OpenSettings(runtime, problem)) return false;
  SettingPanel* settings = LivePanel<SettingPanel>();
  return settings ? Tap(runtime, settings->logoutBtn, problem) : Fail(problem, "no settings panel");
}

bool OpenWheel(engine::Runtime& runtime, std::string& problem) {
  return OpenFromHome(runtime, problem, &MainPanel::turnBtn);
}

// A coin spin a second into its four: the wheel turning, its buttons dead.
bool OpenWheelMidSpin(engine::Runtime& runtime, std::string& problem) {
  if (!OpenWheel(runtime, problem)) return false;
  TurnPanel* wheel = LivePanel<TurnPanel>();
  if (!wheel) return Fail(problem, "no wheel panel");
  BrawnManager::Instance().SetCoins(wheel->drawPrice);
  if (!Tap(runtime, wheel->coinDrawBtn, problem)) return false;
  if (!wheel->IsBusy()) return Fail(problem, "the coin spin did not start");
  Frames(runtime, kWheelSpinShownFrames);
  return true;
}

bool OpenLoading(engine::Runtime& runtime, std::string& problem) {
  if (!OpenHome(runtime, problem)) return false;
  MainPanel* home = LivePanel<MainPanel>();
  if (!home) return Fail(problem, "no home panel");
  return Tap(runtime, home->playBtn, problem) && RunUntilScene(runtime, "LoadScene", problem);
}

bool OpenLoadingWithItsBar(engine::Runtime& runtime, std::string& problem) {
  if (!OpenLoading(runtime, problem)) return false;
  Frames(runtime, kBarShownFrames);
  return true;
}

// The level's start hint, which the game scene opens in the message panel.
bool OpenMessage(engine::Runtime& runtime, std::string& problem) {
  return OpenLoading(runtime, problem) && RunUntilScene(runtime, "GameScene", problem);
}

Velt::Core::Ball* TheBall(engine::Runtime& runtime) { return runtime.FindObjectOfType<Velt::Core::Ball>(); }

bool OpenInGame(engine::Runtime& runtime, std::string& problem) {
  if (!OpenMessage(runtime, problem)) return false;
  MsgPanel* hint = LivePanel<MsgPanel>();
  return hint ? Tap(runtime, hint->okBtm, problem) : Fail(problem, "the level opened without its hint");
}

// The level a few rings in, played through touches by the autoplayer.
bool OpenInGameAFewRingsIn(engine::Runtime& runtime, std::string& problem) {
  if (!OpenInGame(runtime, problem)) return false;
  int broken = 0;
  const auto counting = Velt::Core::GroundSet::OnPieceDestroyed.Subscribe([&broken](int) { ++broken; });
  autoplay::Autoplayer player;
  for (int frame = 0; frame < kPlayFramesLimit; ++frame) {
    if (broken >= kRingsBrokenForTheShot) break;
    player.Think();
    runtime.Step(kVirtualFrameSeconds);
  }
  Velt::Core::GroundSet::OnPieceDestroyed.Unsubscribe(counting);
  if (broken < kRingsBrokenForTheShot) return Fail(problem, "the autoplayer broke too few rings");
  return true;
}

bool OpenPause(engine::Runtime& runtime, std::string& problem) {
  if (!OpenInGame(runtime, problem)) return false;
  GamePanel* game = LivePanel<GamePanel>();
  return game ? Tap(runtime, game->pauseBtn, problem) : Fail(problem, "no in-game panel");
}

// What the finish set does when the ball drops into it.
bool OpenWin(engine::Runtime& runtime, std::string& problem) {
  if (!OpenInGameAFewRingsIn(runtime, problem)) return false;
  Velt::Core::Ball* ball = TheBall(runtime);
  if (!ball) return Fail(problem, "no ball");
  ball->HitFinishLine();
  Velt::Core::FinishSet::OnLevelComplete.Raise();
  return true;
}

// What a danger piece does when the ball lands on it; the lost panel comes
// after the death's moment.
bool OpenLost(engine::Runtime& runtime, std::string& problem) {
  if (!OpenInGameAFewRingsIn(runtime, problem)) return false;
  Velt::Core::Ball* ball = TheBall(runtime);
  if (!ball) return Fail(problem, "no ball");
  ball->Death();
  return RunUntilResultPanel(runtime, kPanelRestFrames) || Fail(problem, "no lost panel after the death");
}

// The glass piece of `ring`, if it has one.
engine::SceneObject* GlassOf(const Velt::Core::GroundSet& ring) {
  for (engine::SceneObject* piece : ring.Owner().Children())
    if (piece->GetComponent<Velt::Core::Obstacle>()) return piece;
  return nullptr;
}

// The level the death is pictured on, chosen in the level select by a
// player who has come that far: level 1's tower has glass on few of its
// rings, and may have none under the ball's way down.
constexpr int kDeathLevel = 6;

bool OpenLevelForDeath(engine::Runtime& runtime, std::string& problem) {
  if (!OpenHome(runtime, problem)) return false;
  BrawnManager::Instance().SetLevels(kDeathLevel);
  MainPanel* home = LivePanel<MainPanel>();
  if (!home || !Tap(runtime, home->levelBtn, problem)) return Fail(problem, "no level select");
  LevelPanel* levels = LivePanel<LevelPanel>();
  if (!levels || levels->levelButtons.size() < kDeathLevel) return Fail(problem, "the level select has too few levels");
  const engine::Ref<engine::ui::Button> level{
      levels->levelButtons[kDeathLevel - 1]->GetComponent<engine::ui::Button>()};
  if (!Tap(runtime, level, problem) || !RunUntilScene(runtime, "GameScene", problem)) return false;
  MsgPanel* hint = LivePanel<MsgPanel>();
  return hint ? Tap(runtime, hint->okBtm, problem) : Fail(problem, "the level opened without its hint");
}

// A player who lets the ball die: the autoplayer plays on until the ring
// under the ball has glass; then, as the ball rises from a bounce, a drag
// turns the glass under it, and it dies there on its way down. Pictured in
// the middle of the death's moment.
bool OpenDeathOnGlass(engine::Runtime& runtime, std::string& problem) {
  if (!OpenLevelForDeath(runtime, problem)) return false;
  Velt::Core::Ball* ball = TheBall(runtime);
  auto* tower = runtime.FindObjectOfType<Velt::Core::Rotator>();
  if (!ball || !tower) return Fail(problem, "no ball or tower");
  bool died = false;
  const auto dying = Velt::Core::Ball::OnPlayerDeath.Subscribe([&died] { died = true; });
  autoplay::Autoplayer player;
  int turning = 0;  // frames left of our own drag
  for (int frame = 0; frame < kSeekGlassFramesLimit && !died; ++frame) {
    Velt::Core::GroundSet* ring = autoplay::RingBelow(*ball, *tower);
    engine::SceneObject* glass = ring ? GlassOf(*ring) : nullptr;
    if (turning > 0) {
      --turning;
    } else if (!glass || player.Dragging()) {
      player.Think();
    } else if (ball->_rb->Velocity().y > 0.0f) {
      const float turn = autoplay::TurnToBringUnderBall(*ball, *glass);
      if (const auto drag = autoplay::DragToTurn(*tower, turn); drag && std::fabs(turn) > 2.0f) {
        const float dx = drag->toX - drag->fromX;
        engine::Input::Play(engine::TouchScript()
                                .Press({drag->fromX, drag->y})
                                .MoveBy({dx, 0.0f}, kTurnFrames - 3)
                                .MoveBy({dx > 0.0f ? 1.0f : -1.0f, 0.0f}, 1)
                                .Release());
        turning = kTurnFrames;
      }
    }
    runtime.Step(kVirtualFrameSeconds);
  }
  Velt::Core::Ball::OnPlayerDeath.Unsubscribe(dying);
  if (!died) return Fail(problem, "the ball never died on glass");
  Frames(runtime, kDeathMomentShownFrames);
  return true;
}

// The nine-grid box over the home screen (no screen opens it; the desktop
// console does), with three boxes opened before: their prizes show, and
// the video draw is offered.
bool OpenNineGrid(engine::Runtime& runtime, std::string& problem) {
  if (!OpenHome(runtime, problem)) return false;
  for (int id : {1, 4, 8}) engine::Settings().SetInt(GirdBoxKey(id), kGirdOpened);
  if (!UIManager::Instance().ShowPanel<GirdPanel>()) return Fail(problem, "no nine-grid panel");
  Frames(runtime, 2);
  // The prizes of the opened boxes grow for a second of real time.
  Frames(runtime, static_cast<int>(GirdImg::kShowSeconds / kVirtualFrameSeconds) + 2);
  return true;
}

// The home scene's operate component takes the event as the native layer
// sends it, once the home panel is at rest: the tapping panels stop game
// time, and with it the pop of the home panel's buttons.
bool OpenOperateAtHome(engine::Runtime& runtime, std::string& problem, std::string_view type) {
  if (!OpenHome(runtime, problem)) return false;
  if (!RunUntilPanelsRest(runtime, kPanelRestFrames)) return Fail(problem, "the home panel never came to rest");
  auto* operate = runtime.FindObjectOfType<QOperateFunction>();
  if (!operate) return Fail(problem, "the home scene has no operate component");
  operate->AcceptOperate(std::string(type));
  Frames(runtime, 2);
  return true;
}

bool OpenLuckyBag(engine::Runtime& runtime, std::string& problem) {
  return OpenOperateAtHome(runtime, problem, QOperate::RP);
}

// Seconds of rain before its picture: the first bags are well down the screen.
constexpr int kRainFrames = 60 * 3;

bool OpenRainMidway(engine::Runtime& runtime, std::string& problem) {
  if (!OpenOperateAtHome(runtime, problem, QOperate::LBR)) return false;
  FDYPanel* rain = LivePanel<FDYPanel>();
  if (!rain) return Fail(problem, "no rain panel");
  if (!Tap(runtime, rain->openBtn, problem)) return false;
  Frames(runtime, kRainFrames);
  return true;
}

}  // namespace

const std::vector<GalleryScreen>& GalleryScreens() {
  static const std::vector<GalleryScreen> screens = {
      {"start", OpenStartWithItsBar},
      {"loading", OpenLoadingWithItsBar},
      {"home", OpenHome},
      {"level_select", OpenLevelSelect},
      {"unlock", OpenUnlock},
      {"in_game", OpenInGameAFewRingsIn},
      {"death", OpenDeathOnGlass, true},
      {"win", OpenWin},
      {"lost", OpenLost},
      {"pause", OpenPause},
      {"message", OpenMessage},
      {"tips", OpenTips},
      {"skin_shop", OpenSkinShopAfterABuy},
      {"get_coins", OpenGetCoins},
      {"brawn", OpenBrawn},
      {"pack", OpenPack},
      {"sign", OpenSign},
      {"settings", OpenSettings},
      {"exit", OpenExit},
      {"logout", OpenLogout},
      {"wheel", OpenWheel},
      {"wheel_spin", OpenWheelMidSpin},
      {"nine_grid", OpenNineGrid},
      {"lucky_bag", OpenLuckyBag},
      {"rain", OpenRainMidway},
  };
  return screens;
}

const GalleryScreen* FindGalleryScreen(std::string_view name) {
  for (const GalleryScreen& screen : GalleryScreens())
    if (screen.name == name) return &screen;
  return nullptr;
}
