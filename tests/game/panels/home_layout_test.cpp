// The home screen's layout on both phone shapes: every button of the home
// panel lies on screen, no two of them overlap (a tap lands on the one the
// player sees), and play sits in the lower third, under the thumb.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "game/panels/main_panel.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

struct ScreenBox {
  const engine::ui::Button* button;
  engine::Vec2 lo, hi;  // pixels from the bottom-left corner
};

class HomeLayoutTest : public testsupport::FlowTest, public ::testing::WithParamInterface<engine::Vec2> {
 protected:
  HomeLayoutTest() { engine::ui::Screen::SetSize(GetParam()); }
  ~HomeLayoutTest() override { engine::ui::Screen::SetSize(engine::ui::Screen::kDefaultSize); }

  // The home panel's buttons at rest: past the entrance and the pop-in.
  std::vector<ScreenBox> HomeButtons() {
    Enter("MainScene");
    MainPanel* home = Panel<MainPanel>();
    EXPECT_NE(home, nullptr);
    if (!home) return {};
    RunFor(home->fadeTime + 0.5f);
    std::vector<ScreenBox> boxes;
    for (engine::ui::Button* button : home->Owner().GetComponentsInChildren<engine::ui::Button>()) {
      auto* canvas = button->Owner().GetComponentInParent<engine::ui::Canvas>();
      const engine::ui::Rect r = button->GetComponent<engine::ui::RectTransform>()->CanvasRect();
      boxes.push_back({button, canvas->CanvasToScreen(r.min), canvas->CanvasToScreen(r.max)});
    }
    return boxes;
  }
};

TEST_P(HomeLayoutTest, EveryButtonIsOnScreenAndNoneOverlapsAnother) {
  const std::vector<ScreenBox> boxes = HomeButtons();
  ASSERT_GE(boxes.size(), 11u) << "play, the two counters' plus buttons and the feature buttons";
  const engine::Vec2 screen = engine::ui::Screen::Size();
  for (const ScreenBox& b : boxes) {
    EXPECT_TRUE(b.lo.x >= 0 && b.lo.y >= 0 && b.hi.x <= screen.x + 0.5f && b.hi.y <= screen.y + 0.5f)
        << b.button->Owner().Name() << " is off screen";
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const ScreenBox &a = boxes[i], &b = boxes[j];
      const bool apart = a.hi.x <= b.lo.x || b.hi.x <= a.lo.x || a.hi.y <= b.lo.y || b.hi.y <= a.lo.y;
      EXPECT_TRUE(apart) << a.button->Owner().Name() << " overlaps " << b.button->Owner().Name();
    }
  }
}

TEST_P(HomeLayoutTest, PlayIsTheBiggestButtonAndSitsInTheLowerThird) {
  const std::vector<ScreenBox> boxes = HomeButtons();
  const MainPanel* home = Panel<MainPanel>();
  ASSERT_NE(home, nullptr);
  const auto area = [](const ScreenBox& b) { return (b.hi.x - b.lo.x) * (b.hi.y - b.lo.y); };
  const ScreenBox* play = nullptr;
  for (const ScreenBox& b : boxes)
    if (b.button == home->playBtn.Get()) play = &b;
  ASSERT_NE(play, nullptr);
  EXPECT_LE(play->hi.y, engine::ui::Screen::Size().y / 3.0f) << "the top of play is above the lower third";
  for (const ScreenBox& b : boxes) {
    if (&b != play) {
      EXPECT_LT(area(b), area(*play)) << b.button->Owner().Name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, HomeLayoutTest,
                         ::testing::Values(engine::Vec2(1080.0f, 1920.0f), engine::Vec2(1080.0f, 2400.0f)));

}  // namespace
