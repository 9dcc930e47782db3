// The game scene as drawn, frame by frame: level 1 on a fixed seed at 720 x
// 1280, its frames gathered by the null renderer at display rates that do
// not divide the 50 Hz physics step. The ball's drawn centre and a point of
// the tower are projected to pixels through the drawn camera, as the GPU
// would place them, and must move in every frame in which they move, and
// smoothly (tests/support/motion_figures.h says how the smooth curve is
// formed).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/manager/camera_follow.h"
#include "tests/support/level_fixture.h"
#include "tests/support/motion_figures.h"

namespace {

using testsupport::MotionFigures;
using testsupport::MotionSample;

constexpr int kProbeWidth = 720;
constexpr int kProbeHeight = 1280;

// The ball on screen, the ball in the world (projected as seen from where
// the camera stood when the trace began, so a camera that keeps pace with a
// falling ball does not hide its motion) and a point of the tower on screen
// (which moves as the camera does).
struct DrawnTraces {
  std::vector<MotionSample> ball, ballInWorld, tower;
};

class GameFrameMotionTest : public testsupport::LevelTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(kProbeWidth, kProbeHeight);
    engine::Random::Seed(2027);
    LoadLevel(1);
  }
  void TearDown() override { engine::Screen::SetSize(1080, 1920); }

  // Screen height in pixels (from the bottom) where the frame just drawn puts `world`.
  float PixelY(const engine::Vec3& world) const {
    const engine::DrawList& list = renderer.LastFrame();
    return PixelY(list.projection * list.view, world);
  }
  static float PixelY(const engine::Mat4& clipFromWorld, const engine::Vec3& world) {
    const engine::Vec4 clip = clipFromWorld * engine::Vec4(world, 1.0f);
    return (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(kProbeHeight);
  }
  // Where the frame just drawn put the ball's centre.
  engine::Vec3 DrawnBall() const {
    const engine::MeshRef& mesh = TheBall()->_renderer->mesh;
    for (const engine::MeshDraw& draw : renderer.LastFrame().meshes)
      if (draw.mesh == mesh) return engine::Vec3(draw.model[3]);
    ADD_FAILURE() << "the ball is not in the frame";
    return engine::Vec3(0.0f);
  }

  // Runs and draws `seconds` of frames at `fps`, tracing the ball and the
  // tower's top as drawn.
  DrawnTraces Run(int fps, float seconds) {
    DrawnTraces out;
    const auto* follow = runtime.FindObjectOfType<CameraFollow>();
    float lastVelocity = TheBall()->_rb->Velocity().y;
    engine::Mat4 firstView(1.0f);
    for (int frame = 0; frame < static_cast<int>(seconds * static_cast<float>(fps)); ++frame) {
      runtime.Step(1.0f / static_cast<float>(fps));
      renderer.Render(*engine::Camera::Main());
      const float velocity = TheBall()->_rb->Velocity().y;
      const bool bounced = lastVelocity <= 0.0f && velocity > 0.0f;
      lastVelocity = velocity;
      const engine::DrawList& list = renderer.LastFrame();
      if (frame == 0) firstView = list.projection * list.view;
      out.ball.push_back({PixelY(DrawnBall()), std::fabs(velocity) > 0.5f, bounced});
      out.ballInWorld.push_back({PixelY(firstView, DrawnBall()), std::fabs(velocity) > 0.5f, bounced});
      out.tower.push_back(
          {PixelY(Tower()->GetTransform().Position()), std::fabs(follow->_currentVelocity.y) > 0.2f, bounced});
    }
    return out;
  }

  // A step of physics in frames, and one more: what a bounce can reach.
  int BounceMargin() const { return GetParam() / 50 + 1; }

  engine::NullRenderer renderer{kProbeWidth, kProbeHeight};
};

std::string DescribeDrawnMotion(const MotionFigures& f) {
  return std::to_string(f.stillWhileMoving) + " of " + std::to_string(f.movingFrames) +
         " moving frames still; displacement s.d. " + std::to_string(f.deviation) + " px over " +
         std::to_string(f.measuredFrames) + " frames";
}

// The ball bounces on the start ring and the camera stands.
TEST_P(GameFrameMotionTest, ABouncingBallMovesInEveryFrameAndSmoothly) {
  const int fps = GetParam();
  Run(fps, 2.0f);  // the drop onto the start ring and the camera's settling
  const DrawnTraces traces = Run(fps, 3.0f);
  const MotionFigures ball = testsupport::MeasureMotion(traces.ball, testsupport::TenthOfASecond(fps), BounceMargin());
  RecordProperty("ball", DescribeDrawnMotion(ball));
  ASSERT_GT(ball.movingFrames, fps * 2) << "the ball bounces";
  ASSERT_GT(ball.measuredFrames, fps) << DescribeDrawnMotion(ball);
  EXPECT_EQ(ball.stillWhileMoving, 0) << DescribeDrawnMotion(ball);
  EXPECT_LT(ball.deviation, 1.0f) << DescribeDrawnMotion(ball);
}

// The rings under the ball are gone: it falls six rows at its capped speed,
// the camera chasing it, then smashes the ring it lands on. The camera keeps
// pace with the ball, so on screen the ball may stand still while it falls:
// its fall is checked in the world, its place on screen for smoothness.
TEST_P(GameFrameMotionTest, AFastDropMovesBallAndTowerInEveryFrameAndSmoothly) {
  const int fps = GetParam();
  Run(fps, 2.0f);
  const std::vector<Velt::Core::GroundSet*> rings = Rings();
  ASSERT_GT(rings.size(), 8u);
  for (size_t i = 0; i < 6; ++i) rings[i]->Owner().SetActive(false);
  const DrawnTraces traces = Run(fps, 2.5f);
  const int window = testsupport::TenthOfASecond(fps);
  const MotionFigures ball = testsupport::MeasureMotion(traces.ball, window, BounceMargin());
  const MotionFigures fall = testsupport::MeasureMotion(traces.ballInWorld, window, BounceMargin());
  const MotionFigures tower = testsupport::MeasureMotion(traces.tower, window, BounceMargin());
  RecordProperty("ball", DescribeDrawnMotion(ball));
  RecordProperty("fall", DescribeDrawnMotion(fall));
  RecordProperty("tower", DescribeDrawnMotion(tower));
  ASSERT_GT(tower.movingFrames, fps) << "the camera follows the drop";
  ASSERT_GT(tower.measuredFrames, fps / 2) << DescribeDrawnMotion(tower);
  EXPECT_EQ(fall.stillWhileMoving, 0) << DescribeDrawnMotion(fall);
  EXPECT_LT(fall.deviation, 1.0f) << DescribeDrawnMotion(fall);
  EXPECT_EQ(tower.stillWhileMoving, 0) << "the tower never freezes; " << DescribeDrawnMotion(tower);
  EXPECT_LT(ball.deviation, 1.0f) << DescribeDrawnMotion(ball);
  EXPECT_LT(tower.deviation, 1.0f) << DescribeDrawnMotion(tower);
}

// The probe's own check: drawn where the transforms are, as the steps left
// them, frames that run no step show the ball where the last one did.
TEST_P(GameFrameMotionTest, WithoutBlendingTheProbeSeesFramesThatShowNoStep) {
  const int fps = GetParam();
  runtime.Poses().SetBlending(false);
  Run(fps, 2.0f);
  const MotionFigures ball =
      testsupport::MeasureMotion(Run(fps, 3.0f).ball, testsupport::TenthOfASecond(fps), BounceMargin());
  RecordProperty("ball", DescribeDrawnMotion(ball));
  EXPECT_GT(ball.StillShare(), 0.15f) << DescribeDrawnMotion(ball);
  // Blended frames stay under 0.05 px here: half a pixel is far from both.
  EXPECT_GT(ball.deviation, 0.5f) << DescribeDrawnMotion(ball);
}

INSTANTIATE_TEST_SUITE_P(DisplayRates, GameFrameMotionTest, ::testing::Values(60, 144),
                         [](const auto& paramInfo) { return std::to_string(paramInfo.param) + "fps"; });

}  // namespace
