// Every label of every panel template, in both languages, measured with the
// real font and wrapped as it is drawn, stays inside its rectangle: a label
// too long for its button breaks into lines, which must have the room, and
// a single word too long for it would run past the sides.
#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/localisation/language_manager.h"
#include "game/luckybag/fd_panel.h"
#include "game/luckybag/fdy_panel.h"
#include "game/ninegrid/gird_panel.h"
#include "game/panels/game_panel.h"
#include "game/panels/level_panel.h"
#include "game/panels/load_panel.h"
#include "game/panels/lost_panel.h"
#include "game/panels/main_panel.h"
#include "game/panels/pause_panel.h"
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

class PanelLabelsFitTest : public testsupport::PanelTest, public ::testing::WithParamInterface<Language> {
 protected:
  PanelLabelsFitTest() { runtime.Scenes().LoadBuildList("Scenes/build"); }
  ~PanelLabelsFitTest() override { LanguageManager::mLanguage = Language::English; }

  template <typename T>
  void ExpectLabelsFit() {
    SCOPED_TRACE(UIManager::PanelName<T>());
    T* panel = UIManager::Instance().ShowPanel<T>();
    ASSERT_NE(panel, nullptr);
    // A channel that shows every optional line and the exit confirmation.
    while (!receiver->ActionCh.empty())
      SendChannel(R"({"showExit": true, "showLogout": true, "showMail": true, "mail": "support@example.com"})");
    Frames(40);  // past the entrance
    const auto font = engine::Font::Default();
    ASSERT_TRUE(font);
    for (engine::ui::Text* label : panel->Owner().template GetComponentsInChildren<engine::ui::Text>()) {
      const engine::Vec2 room = label->template GetComponent<engine::ui::RectTransform>()->Size();
      const engine::Vec2 size = font->Measure(label->text, label->fontSize, room.x);
      EXPECT_LE(size.x, room.x) << label->Owner().Name() << " '" << label->text << "' runs past its sides";
      // One line may stand taller than its rectangle (a big "+" in a small
      // disc): the glyphs fit. A label that had to break needs the room.
      if (size.y > font->LineHeight(label->fontSize) * 1.5f) {
        EXPECT_LE(size.y, room.y) << label->Owner().Name() << " '" << label->text << "' wraps past its bottom";
      }
    }
  }
};

TEST_P(PanelLabelsFitTest, EveryLabelStaysInsideItsRectangle) {
  LanguageManager::mLanguage = GetParam();
  ExpectLabelsFit<MsgPanel>();
  ExpectLabelsFit<TipsPanel>();
  ExpectLabelsFit<StartPanel>();
  ExpectLabelsFit<LoadPanel>();
  ExpectLabelsFit<MainPanel>();
  ExpectLabelsFit<LevelPanel>();
  ExpectLabelsFit<UnlockPanel>();
  ExpectLabelsFit<WinPanel>();
  ExpectLabelsFit<LostPanel>();
  ExpectLabelsFit<PausePanel>();
  ExpectLabelsFit<GamePanel>();
  ExpectLabelsFit<SignPanel>();
  ExpectLabelsFit<SettingPanel>();
  ExpectLabelsFit<ExitPanel>();
  ExpectLabelsFit<LogoutPanel>();
  ExpectLabelsFit<TurnPanel>();
  ExpectLabelsFit<FDPanel>();
  ExpectLabelsFit<FDYPanel>();
  ExpectLabelsFit<GirdPanel>();
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelLabelsFitTest, ::testing::Values(Language::Chinese, Language::English));

}  // namespace
