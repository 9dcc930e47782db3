// Every panel template of the shell loads with all its references resolved
// and fits both phone shapes: each button lies fully on screen.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "game/panels/game_panel.h"
#include "game/panels/level_panel.h"
#include "game/panels/load_panel.h"
#include "game/panels/lost_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/pause_panel.h"
#include "game/panels/start_panel.h"
#include "game/panels/unlock_panel.h"
#include "game/panels/win_panel.h"
#include "game/ui/msg_panel.h"
#include "game/ui/tips_panel.h"
#include "game/ui/ui_manager.h"
#include "tests/support/ui_panel_fixture.h"

namespace {

class PanelTemplatesTest : public testsupport::PanelTest, public ::testing::WithParamInterface<engine::Vec2> {
 protected:
  PanelTemplatesTest() { runtime.Scenes().LoadBuildList("Scenes/build"); }
  ~PanelTemplatesTest() override { engine::ui::Screen::SetSize(engine::ui::Screen::kDefaultSize); }

  template <typename T>
  void ExpectLoadsAndFits() {
    SCOPED_TRACE(UIManager::PanelName<T>());
    log.Clear();
    T* panel = UIManager::Instance().ShowPanel<T>();
    ASSERT_NE(panel, nullptr);
    Frames(40);  // past the entrance
    for (const engine::LogLine& line : log.Lines())
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.channel << ": " << line.message;
    ASSERT_TRUE(panel->formTransForm);
    const engine::Vec2 screen = engine::ui::Screen::Size();
    for (engine::ui::Button* button : panel->Owner().template GetComponentsInChildren<engine::ui::Button>()) {
      auto* rect = button->template GetComponent<engine::ui::RectTransform>();
      auto* canvas = button->Owner().template GetComponentInParent<engine::ui::Canvas>();
      const engine::ui::Rect r = rect->CanvasRect();
      const engine::Vec2 lo = canvas->CanvasToScreen(r.min), hi = canvas->CanvasToScreen(r.max);
      EXPECT_TRUE(lo.x >= 0 && lo.y >= 0 && hi.x <= screen.x + 0.5f && hi.y <= screen.y + 0.5f)
          << button->Owner().Name() << " is off screen";
    }
  }
};

TEST_P(PanelTemplatesTest, EveryPanelLoadsAndItsButtonsAreOnScreen) {
  engine::ui::Screen::SetSize(GetParam());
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
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, PanelTemplatesTest,
                         ::testing::Values(engine::Vec2(1080.0f, 1920.0f), engine::Vec2(1080.0f, 2400.0f)));

}  // namespace
