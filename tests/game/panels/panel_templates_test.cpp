// Every panel template of the shell loads with all its references resolved
// and fits both phone shapes, with and without a channel's safe margin: each
// button lies fully on screen and no two buttons cover each other. The game
// is portrait, so a margin must not narrow a panel from the sides (at 88 that
// put the home panel's settings button over the brawn "+").
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "game/luckybag/fd_panel.h"
#include "game/luckybag/fdy_panel.h"
#include "game/ninegrid/gird_panel.h"
#include "game/panels/game_panel.h"
#include "game/panels/level_panel.h"
#include "game/panels/load_panel.h"
#include "game/panels/lost_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/pause_panel.h"
#include "game/panels/shop/brawn_panel.h"
#include "game/panels/shop/get_coins_panel.h"
#include "game/panels/shop/pack_panel.h"
#include "game/panels/shop/skin_shop_panel.h"
#include "game/panels/start_panel.h"
#include "game/panels/unlock_panel.h"
#include "game/panels/wheel/turn_panel.h"
#include "game/panels/win_panel.h"
#include "game/settings/exit_panel.h"
#include "game/settings/logout_panel.h"
#include "game/settings/setting_panel.h"
#include "game/signin/sign_panel.h"
#include "game/ui/msg_panel.h"
#include "game/ui/tips_panel.h"
#include "game/ui/ui_manager.h"
#include "tests/support/ui_panel_fixture.h"

namespace {

// A phone shape in pixels and the safe margin its channel asks for.
using PanelScreen = std::tuple<engine::Vec2, int>;

struct ButtonOnScreen {
  std::string name;
  engine::ui::Rect rect;  // screen pixels
};

bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
  // Rectangles that only share an edge do not cover each other.
  constexpr float kTouching = 0.5f;
  return a.min.x + kTouching < b.max.x && b.min.x + kTouching < a.max.x && a.min.y + kTouching < b.max.y &&
         b.min.y + kTouching < a.max.y;
}

class PanelTemplatesTest : public testsupport::PanelTest, public ::testing::WithParamInterface<PanelScreen> {
 protected:
  PanelTemplatesTest() { runtime.Scenes().LoadBuildList("Scenes/build"); }
  ~PanelTemplatesTest() override { engine::ui::Screen::SetSize(engine::ui::Screen::kDefaultSize); }

  template <typename T>
  void ExpectLoadsAndFits() {
    SCOPED_TRACE(UIManager::PanelName<T>());
    log.Clear();
    T* panel = UIManager::Instance().ShowPanel<T>();
    ASSERT_NE(panel, nullptr);
    // Every panel asks for the channel information when it is made; the
    // native layer answers one request per message. The exit confirmation
    // shows only on a channel that has it.
    const std::string channel = R"({"showExit": true, "safeSize": )" + std::to_string(std::get<1>(GetParam())) + "}";
    while (!receiver->ActionCh.empty()) SendChannel(channel);
    Frames(40);  // past the entrance
    for (const engine::LogLine& line : log.Lines())
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.channel << ": " << line.message;
    ASSERT_TRUE(panel->formTransForm);
    EXPECT_TRUE(panel->IsPortrait) << "the game is portrait: the safe margin must not narrow the panel";

    const engine::Vec2 screen = engine::ui::Screen::Size();
    std::vector<ButtonOnScreen> placed;
    for (engine::ui::Button* button : panel->Owner().template GetComponentsInChildren<engine::ui::Button>()) {
      auto* rect = button->template GetComponent<engine::ui::RectTransform>();
      auto* canvas = button->Owner().template GetComponentInParent<engine::ui::Canvas>();
      const engine::ui::Rect r = rect->CanvasRect();
      const engine::ui::Rect onScreen{canvas->CanvasToScreen(r.min), canvas->CanvasToScreen(r.max)};
      EXPECT_TRUE(onScreen.min.x >= -0.5f && onScreen.min.y >= -0.5f && onScreen.max.x <= screen.x + 0.5f &&
                  onScreen.max.y <= screen.y + 0.5f)
          << button->Owner().Name() << " is off screen: " << onScreen.min.x << "," << onScreen.min.y << " to "
          << onScreen.max.x << "," << onScreen.max.y;
      for (const ButtonOnScreen& other : placed)
        EXPECT_FALSE(Overlap(onScreen, other.rect)) << button->Owner().Name() << " covers " << other.name;
      placed.push_back({button->Owner().Name(), onScreen});
    }
  }
};

TEST_P(PanelTemplatesTest, EveryPanelLoadsAndItsButtonsAreOnScreenAndApart) {
  engine::ui::Screen::SetSize(std::get<0>(GetParam()));
  ExpectLoadsAndFits<MsgPanel>();
  ExpectLoadsAndFits<TipsPanel>();
  ExpectLoadsAndFits<StartPanel>();
  ExpectLoadsAndFits<LoadPanel>();
  ExpectLoadsAndFits<MainPanel>();
  ExpectLoadsAndFits<LevelPanel>();
  ExpectLoadsAndFits<UnlockPanel>();
  ExpectLoadsAndFits<WinPanel>();
  ExpectLoadsAndFits<LostPanel>();
  ExpectLoadsAndFits<PausePanel>();
  ExpectLoadsAndFits<GamePanel>();
  ExpectLoadsAndFits<SkinShopPanel>();
  ExpectLoadsAndFits<GetCoinsPanel>();
  ExpectLoadsAndFits<BrawnPanel>();
  ExpectLoadsAndFits<PackPanel>();
  ExpectLoadsAndFits<SignPanel>();
  ExpectLoadsAndFits<SettingPanel>();
  ExpectLoadsAndFits<ExitPanel>();
  ExpectLoadsAndFits<LogoutPanel>();
  ExpectLoadsAndFits<TurnPanel>();
  ExpectLoadsAndFits<FDPanel>();
  ExpectLoadsAndFits<FDYPanel>();
  ExpectLoadsAndFits<GirdPanel>();
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, PanelTemplatesTest,
                         ::testing::Combine(::testing::Values(engine::Vec2(1080.0f, 1920.0f),
                                                              engine::Vec2(1080.0f, 2400.0f)),
                                            ::testing::Values(0, 88)),
                         [](const ::testing::TestParamInfo<PanelScreen>& paramInfo) {
                           const engine::Vec2 screen = std::get<0>(paramInfo.param);
                           return std::to_string(static_cast<int>(screen.x)) + "x" +
                                  std::to_string(static_cast<int>(screen.y)) + "_safe" +
                                  std::to_string(std::get<1>(paramInfo.param));
                         });

}  // namespace
