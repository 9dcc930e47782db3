// The ball's motion read from pixels, not from fields: level 1 drawn by the
// GL renderer offscreen at 720 x 1280, the ball bouncing on the start ring,
// at 60 and 144 frames per second. In every frame the ball is found as the
// pixels lit in its skin colour near the screen's middle column, and its
// centroid is its drawn position. The ball is alone in its colour: the
// splats it leaves, its bounce burst and its trail (all in the skin's
// colour) are switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "game/scenes/game_scene.h"
#include "tests/support/level_fixture.h"
#include "tests/support/motion_figures.h"
#include "tests/support/offscreen_gl.h"

namespace {

using testsupport::MotionFigures;
using testsupport::MotionSample;

constexpr int kShotWidth = 720;
constexpr int kShotHeight = 1280;

class GameMotionPixels : public testsupport::LevelTest, public ::testing::WithParamInterface<int> {
 protected:
  static void SetUpTestSuite() {
    const testsupport::OffscreenGl gl = testsupport::OpenOffscreenGl(kShotWidth, kShotHeight);
    s_window = gl.window;
    s_renderer = gl.renderer;
  }
  // Kept to the end of the process, as in the renderer's own tests: closing
  // the context unloads Mesa, whose leftovers the leak checker then reports.

  void SetUp() override {
    if (!s_renderer) GTEST_SKIP() << "no GL context could be made (no video driver or no GL ES 3 / GL 3.3)";
    engine::Screen::SetSize(kShotWidth, kShotHeight);
    engine::Random::Seed(2027);
    LoadLevel(1);
    Velt::Core::Ball* ball = TheBall();
    ball->_splat = engine::TemplateRef{};
    if (ball->_splatEffect) ball->_splatEffect->Owner().SetActive(false);
    if (ball->_trail) ball->_trail->Owner().SetActive(false);
    skin = runtime.FindObjectOfType<GameScene>()->currentSkin->color;
  }
  void TearDown() override { engine::Screen::SetSize(1080, 1920); }

  // A directionally lit surface of the skin: its colour times one light factor.
  bool IsSkin(const uint8_t* p) const {
    const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
    const float shade = (r + g + b) / (skin.r + skin.g + skin.b);
    if (shade < 0.5f || shade > 1.2f) return false;
    return std::fabs(r - skin.r * shade) < 0.06f && std::fabs(g - skin.g * shade) < 0.06f &&
           std::fabs(b - skin.b * shade) < 0.06f;
  }
  // The height from the bottom of the skin's pixels' centroid, in the middle
  // fifth of the screen's width; negative when none is there.
  float BallCentroidY() {
    s_renderer->Render(*engine::Camera::Main());
    const engine::Picture frame = s_renderer->ReadPixels();
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < kShotHeight; ++y)
      for (int x = kShotWidth * 2 / 5; x < kShotWidth * 3 / 5; ++x)
        if (IsSkin(&frame.rgba[(static_cast<size_t>(y) * kShotWidth + static_cast<size_t>(x)) * 4])) {
          sum += y;
          ++count;
        }
    return count ? static_cast<float>(kShotHeight - 1) - static_cast<float>(sum / count) : -1.0f;
  }

  std::vector<MotionSample> Trace(int fps, float seconds) {
    std::vector<MotionSample> out;
    float lastVelocity = TheBall()->_rb->Velocity().y;
    for (int frame = 0; frame < static_cast<int>(seconds * static_cast<float>(fps)); ++frame) {
      runtime.Step(1.0f / static_cast<float>(fps));
      const float velocity = TheBall()->_rb->Velocity().y;
      const float y = BallCentroidY();
      EXPECT_GE(y, 0.0f) << "the ball is on screen, frame " << frame;
      out.push_back({y, std::fabs(velocity) > 0.5f, lastVelocity <= 0.0f && velocity > 0.0f});
      lastVelocity = velocity;
    }
    return out;
  }

  static inline engine::Window* s_window = nullptr;
  static inline engine::GlRenderer* s_renderer = nullptr;
  engine::Color skin;
};

std::string DescribePixelMotion(const MotionFigures& f) {
  return std::to_string(f.stillWhileMoving) + " of " + std::to_string(f.movingFrames) +
         " moving frames still; displacement s.d. " + std::to_string(f.deviation) + " px over " +
         std::to_string(f.measuredFrames) + " frames";
}

TEST_P(GameMotionPixels, TheDrawnBallMovesInEveryFrameAndSmoothly) {
  const int fps = GetParam();
  Frames(2 * 60);  // the drop onto the start ring
  const MotionFigures ball =
      testsupport::MeasureMotion(Trace(fps, 2.0f), testsupport::TenthOfASecond(fps), fps / 50 + 1);
  RecordProperty("ball", DescribePixelMotion(ball));
  ASSERT_GT(ball.measuredFrames, fps / 2) << DescribePixelMotion(ball);
  EXPECT_EQ(ball.stillWhileMoving, 0) << DescribePixelMotion(ball);
  EXPECT_LT(ball.deviation, 1.0f) << DescribePixelMotion(ball);
}

INSTANTIATE_TEST_SUITE_P(DisplayRates, GameMotionPixels, ::testing::Values(60, 144),
                         [](const auto& paramInfo) { return std::to_string(paramInfo.param) + "fps"; });

}  // namespace
