// The start and loading screens' own pictures leave their caption and bar on
// plain sky: on both phone shapes, wherever the picture, stretched over the
// screen, lies under the caption's or the bar's rectangle, it is a smooth
// gradient, with no edge of a decoration (a drop, a ring, a soft circle).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/image/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "game/panels/load_panel.h"
#include "game/panels/start_panel.h"
#include "game/ui/ui_manager.h"
#include "tests/support/ui_panel_fixture.h"

namespace {

using engine::ui::Rect;

// A gradient down 1920 rows changes by well under one level from a pixel to
// the next; the faintest decoration (white at 6 % over the blue) steps by
// three or more at its anti-aliased edge.
constexpr int kLargestStep = 2;

Rect ElementRect(engine::Component& element) { return element.GetComponent<engine::ui::RectTransform>()->CanvasRect(); }

// The largest step in any channel between neighbouring pixels of `picture`
// under `area`, with the picture stretched over `background` (canvas
// units, y up; the picture's rows run from the top).
int LargestStepUnder(const engine::Picture& picture, const Rect& background, const Rect& area) {
  const auto column = [&](float x) {
    return std::clamp(static_cast<int>((x - background.min.x) / background.Size().x * picture.width), 0,
                      picture.width - 2);
  };
  const auto row = [&](float y) {
    return std::clamp(static_cast<int>((background.max.y - y) / background.Size().y * picture.height), 0,
                      picture.height - 2);
  };
  const auto at = [&](int x, int y, int channel) {
    return int{picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4 + channel]};
  };
  int largest = 0;
  for (int y = row(area.max.y); y <= row(area.min.y); ++y)
    for (int x = column(area.min.x); x <= column(area.max.x); ++x)
      for (int channel = 0; channel < 3; ++channel)
        largest = std::max({largest, std::abs(at(x, y, channel) - at(x + 1, y, channel)),
                            std::abs(at(x, y, channel) - at(x, y + 1, channel))});
  return largest;
}

class LoadingPictureTest : public testsupport::PanelTest, public ::testing::WithParamInterface<engine::Vec2> {
 protected:
  LoadingPictureTest() { runtime.Scenes().LoadBuildList("Scenes/build"); }
  ~LoadingPictureTest() override { engine::ui::Screen::SetSize(engine::ui::Screen::kDefaultSize); }

  template <typename T>
  void ExpectPlainSkyUnderTheCaptionAndBar(const std::string& picturePath) {
    SCOPED_TRACE(picturePath);
    const engine::PictureResult file = engine::LoadPictureFile(std::string(SPINDROP_ASSETS_DIR) + "/" + picturePath);
    ASSERT_EQ(file.status, engine::PictureStatus::Decoded);
    T* panel = UIManager::Instance().ShowPanel<T>();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    const Rect background = ElementRect(*panel->bgImg);
    EXPECT_LE(LargestStepUnder(*file.picture, background, ElementRect(*panel->loadText)), kLargestStep)
        << "a decoration under the caption";
    EXPECT_LE(LargestStepUnder(*file.picture, background, ElementRect(*panel->slider)), kLargestStep)
        << "a decoration under the bar";
  }
};

TEST_P(LoadingPictureTest, TheCaptionAndTheBarLieOnPlainSky) {
  engine::ui::Screen::SetSize(GetParam());
  ExpectPlainSkyUnderTheCaptionAndBar<StartPanel>("UI/Backgrounds/Start.png");
  ExpectPlainSkyUnderTheCaptionAndBar<LoadPanel>("UI/Backgrounds/Load.png");
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, LoadingPictureTest,
                         ::testing::Values(engine::Vec2(1080.0f, 1920.0f), engine::Vec2(1080.0f, 2400.0f)),
                         [](const ::testing::TestParamInfo<engine::Vec2>& paramInfo) {
                           return std::to_string(static_cast<int>(paramInfo.param.x)) + "x" +
                                  std::to_string(static_cast<int>(paramInfo.param.y));
                         });

}  // namespace
