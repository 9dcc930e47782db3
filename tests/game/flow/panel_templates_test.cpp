// Every panel template of the shell loads with all its references resolved
// and fits both phone shapes: each button lies fully on screen.
#include <gtest/gtest.h>

#include "flow/level_panel.h"
#include "flow/load_panel.h"
#include "flow/lost_panel.h"
#include "flow/main_panel.h"
#include "flow/pause_panel.h"
#include "flow/start_panel.h"
#include "flow/unlock_panel.h"
#include "flow/win_panel.h"
#include "scene/game_panel.h"
#include "support/ui_panel_fixture.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/msg_panel.h"
#include "ui/screen.h"
#include "ui/tips_panel.h"
#include "ui/ui_manager.h"

namespace {

// Each test runs once per screen size given as its parameter. The size is global state of the
// screen, so the destructor puts the default back for whatever test runs next.
class PanelTemplatesTest : public testsupport::PanelTest, public ::testing::WithParamInterface<engine::Vec2> {
 protected:
  PanelTemplatesTest() { runtime.Scenes().LoadBuildList("Scenes/build"); }
  ~PanelTemplatesTest() override { engine::ui::Screen::SetSize(engine::ui::Screen::kDefaultSize); }

  // Shows one panel, lets it settle, then checks the log and the button corners. A failed ASSERT
  // returns from this helper only, so the caller still goes on to the remaining panels.
  template <typename T>
  void ExpectLoadsAndFits() {
    SCOPED_TRACE(UIManager::PanelName<T>());
    // Errors logged by the panels shown before must not be counted against this one.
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
      // The right and top edges get half a pixel of slack for rounding: on a 1080 wide screen
      // 1080.4 passes and 1081 fails. The left and bottom edges get none.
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

// Both sizes are 1080 wide, with ratios of 9:16 and 9:20, so only the height differs between the
// two runs.
INSTANTIATE_TEST_SUITE_P(PhoneShapes, PanelTemplatesTest,
                         ::testing::Values(engine::Vec2(1080.0f, 1920.0f), engine::Vec2(1080.0f, 2400.0f)));

}  // namespace
