// A picture taken offscreen at the end of a level (--level N --screenshot)
// shows the result panel as the player sees it once it has come in: fully
// opaque and at its size, not faded at the start of its entrance.
#include <gtest/gtest.h>

#include "app/game_session.h"
#include "app/offscreen_run.h"
#include "engine/platform/host_desktop.h"
#include "engine/ui/text.h"
#include "game/panels/lost_panel.h"
#include "game/panels/win_panel.h"
#include "game/ui/ui_manager.h"
#include "tests/support/level_fixture.h"

namespace {

// Keeps every canvas's draw list of the last frame drawn.
class FrameRecorder final : public engine::Renderer {
 public:
  void Render(const engine::Camera&) override { interface.clear(); }
  void RenderInterface(const engine::ui::DrawList& list) override { interface.push_back(list); }
  engine::Picture ReadPixels() override { return {}; }
  int Width() const override { return 720; }
  int Height() const override { return 1280; }
  void Resize(int, int) override {}

  std::vector<engine::ui::DrawList> interface;
};

// The alpha the drawn frame gave the text, or -1 when it was not drawn.
float DrawnAlpha(const std::vector<engine::ui::DrawList>& frame, const engine::ui::Text& label) {
  for (const engine::ui::DrawList& list : frame)
    for (const auto& item : list.items)
      if (const auto* text = std::get_if<engine::ui::DrawText>(&item); text && text->text == label.text)
        return text->color.a;
  return -1.0f;
}

class LevelEndPicture : public testsupport::LevelTest {
 protected:
  engine::DesktopHost host;
  engine::ScopedHost scopedHost{host};
};

TEST_F(LevelEndPicture, ShowsTheResultPanelOnceItHasComeIn) {
  StartLevel(runtime, 3);
  FrameRecorder recorder;
  const autoplay::RunSummary summary = AutoplayLoadedLevel(runtime, 3, &recorder, host);
  ASSERT_TRUE(summary.finished || summary.died) << autoplay::FormatSummary(summary);

  UIManager& panels = UIManager::Instance();
  BasePanel* result = summary.finished ? static_cast<BasePanel*>(panels.GetPanel<WinPanel>())
                                       : static_cast<BasePanel*>(panels.GetPanel<LostPanel>());
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->IsEntering());
  EXPECT_EQ(result->panelCanvasGroup->alpha, 1.0f);
  EXPECT_EQ(result->canvasGroup->alpha, 1.0f);
  EXPECT_EQ(result->formTransForm->Owner().GetTransform().LocalScale(), engine::Vec3(1.0f));

  const auto labels = result->Owner().GetComponentsInChildren<engine::ui::Text>();
  ASSERT_FALSE(labels.empty());
  for (const engine::ui::Text* label : labels)
    EXPECT_EQ(DrawnAlpha(recorder.interface, *label), label->color.a) << "\"" << label->text << "\" as drawn";
}

}  // namespace
