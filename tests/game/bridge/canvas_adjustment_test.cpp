// Canvas match and camera size against the reference resolution.
#include "game/bridge/canvas_adjustment.h"

#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "tests/support/bridge_fixture.h"

namespace {

TEST(CanvasMatch, NarrowerScreensScaleWithTheWidth) {
  struct Case {
    ScreenSize screen, reference;
    std::optional<float> match;
  };
  const Case cases[] = {
      {{1080, 2400}, {1080, 1920}, 0.0f},                                             // 0.45 < 0.5625: a tall phone
      {{1080, 1920}, {1080, 1920}, 1.0f},                                             // equal ratios match the height
      {{1536, 2048}, {1080, 1920}, 1.0f},                                             // a tablet
      {{1080, 0}, {1080, 1920}, std::nullopt}, {{1080, 1920}, {0, 0}, std::nullopt},  // no reference set in the scene
      {{-5, 10}, {1080, 1920}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CanvasMatch(c.screen, c.reference), c.match) << c.screen.width << " x " << c.screen.height;
}

TEST(CanvasMatch, TheCameraGrowsForNarrowerScreensAndNeverShrinks) {
  // The size grows by the ratio of the ratios: 0.5625 / 0.45 = 1.25, so 10 becomes 12.5. The wider
  // tablet and the unusable zero width return the size unchanged.
  EXPECT_FLOAT_EQ(AdjustedOrthographicSize({1080, 2400}, {1080, 1920}, 10.0f), 12.5f);
  EXPECT_FLOAT_EQ(AdjustedOrthographicSize({1536, 2048}, {1080, 1920}, 10.0f), 10.0f);
  EXPECT_FLOAT_EQ(AdjustedOrthographicSize({0, 2048}, {1080, 1920}, 10.0f), 10.0f);
}

class AdjustCanvasTest : public bridgetest::BridgeTest {
 protected:
  // Gives the receiver its reference resolution, without which no match could be worked out.
  AdjustCanvasTest() {
    receiver->width = 1080;
    receiver->height = 1920;
  }
};

TEST_F(AdjustCanvasTest, TheMessageTextGivesTheScreenSize) {
  engine::SceneObject* canvas = engine::CreateObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  auto* scaler = canvas->AddComponent<engine::ui::CanvasScaler>();
  scaler->matchWidthOrHeight = 0.5f;
  auto* loose = engine::CreateObject("no canvas")->AddComponent<engine::ui::CanvasScaler>();
  loose->matchWidthOrHeight = 0.5f;
  Send("AdjustCanvasScalers", "1080_2400");
  EXPECT_EQ(receiver->CanvasMatchWeight(), 0.0f);
  EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);
  EXPECT_EQ(loose->matchWidthOrHeight, 0.5f) << "only scalers of a canvas are adjusted";
  EXPECT_TRUE(log.Contains("Canvas ReferenceResolution: (1080.0, 1920.0)"));
  for (const char* bad : {"1080", "1080x2400", "a_b", "1080_", "99999999999_2", "1080_0"})
    Send("AdjustCanvasScalers", bad);
  EXPECT_EQ(receiver->CanvasMatchWeight(), 0.0f) << "unreadable sizes change nothing";
}

TEST_F(AdjustCanvasTest, EverySceneLoadAfterTheFirstFrameAdjustsToTheScreen) {
  // A ratio of 0.75 against 0.5625 must turn the match to 1 without any message being sent.
  engine::Screen::SetSize(1536, 2048);
  runtime.Scenes().Register("Next", [] {});
  ASSERT_TRUE(runtime.Scenes().LoadScene("Next"));
  Frames(1);
  EXPECT_EQ(receiver->CanvasMatchWeight(), 1.0f);
  // The screen size is shared by all tests, so it is set back here.
  engine::Screen::SetSize(1080, 1920);
}

}  // namespace
