// The camera follower: the smoothing step itself, a camera that eases
// down after the ball's lowest point and never rises with its bounces, and
// the shake of the ball's death on top of that.
#include "game/manager/camera_follow.h"

#include "game/core/ball.h"
#include "tests/support/runtime_fixture.h"

namespace {

TEST(SmoothDampTest, CriticallyDampedStepAndNoOvershoot) {
  struct Case {
    const char* why;
    float current, target, velocity, smoothTime;
    float output, velocityAfter;
  };
  // Worked by hand from the spring's formula with the 0.02 s physics step.
  const Case cases[] = {
      {"from rest, 10 units away", 0.0f, 10.0f, 0.0f, 0.45f, 0.036214f, 3.614979f},
      {"already there", 4.0f, 4.0f, 0.0f, 0.45f, 4.0f, 0.0f},
      {"moving so fast it would pass the target: stops on it", 9.99f, 10.0f, 100.0f, 0.45f, 10.0f, 0.0f},
      {"a smoothing time of 0 counts as 0.0001: all but there in one step", 0.0f, -5.0f, 0.0f, 0.0f, -4.999867f,
       -2.645992f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    engine::Vec3 velocity(0.0f, c.velocity, 0.0f);
    const engine::Vec3 out = SmoothDamp({1.0f, c.current, 2.0f}, {1.0f, c.target, 2.0f}, velocity, c.smoothTime, 0.02f);
    EXPECT_NEAR(out.y, c.output, 1e-4f);
    EXPECT_NEAR(velocity.y, c.velocityAfter, 1e-4f);
    EXPECT_FLOAT_EQ(out.x, 1.0f);
    EXPECT_FLOAT_EQ(out.z, 2.0f);
  }
}

class CameraFollowTest : public testsupport::RuntimeTest {
 protected:
  // A camera following `ball` through a follow point of its own.
  CameraFollow* MakeCamera(engine::SceneObject* ball) {
    engine::SceneObject* follow = engine::CreateObject("FollowPoint");
    follow->GetTransform().SetPosition(ball->GetTransform().Position());
    engine::SceneObject* camera = engine::CreateObject("Camera");
    camera->GetTransform().SetPosition({0.5f, 4.0f, -14.0f});
    auto* follower = camera->AddComponent<CameraFollow>();
    follower->_ball = ball;
    follower->_target = follow;
    return follower;
  }
};

TEST_F(CameraFollowTest, TheCameraEasesDownAfterTheLowestPointAndNeverRises) {
  engine::SceneObject* ball = engine::CreateObject("Ball");
  engine::SceneObject* follow = engine::CreateObject("FollowPoint");
  ball->GetTransform().SetPosition({0.0f, 2.0f, -1.75f});
  follow->GetTransform().SetPosition({0.0f, 2.0f, -1.75f});
  engine::SceneObject* camera = engine::CreateObject("Camera");
  camera->GetTransform().SetPosition({0.5f, 4.0f, -14.0f});
  auto* follower = camera->AddComponent<CameraFollow>();
  follower->_ball = ball;
  follower->_target = follow;

  // The ball drops to -10 and bounces back up to 0 and below, again and again.
  float previous = camera->GetTransform().Position().y;
  for (int frame = 0; frame < 600; ++frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    const float y = t < 1.0f ? 2.0f - 12.0f * t : -10.0f + 10.0f * std::fabs(std::sin(3.0f * t));
    ball->GetTransform().SetPosition({0.0f, y, -1.75f});
    runtime.Step(1.0f / 60.0f);
    const engine::Vec3 at = camera->GetTransform().Position();
    ASSERT_LE(at.y, previous + 1e-5f) << "frame " << frame;
    previous = at.y;
    EXPECT_FLOAT_EQ(at.x, 0.5f);
    EXPECT_FLOAT_EQ(at.z, -14.0f);
  }
  const float lowest = follow->GetTransform().Position().y;
  EXPECT_NEAR(lowest, -10.0f, 0.01f) << "the follow point keeps the lowest height";
  EXPECT_NEAR(camera->GetTransform().Position().y, lowest + 2.0f, 1e-3f) << "settled 2 above it";
}

// Two cameras follow the same falling ball; the ball's death shakes both
// but one is told to stop shaking at once (as if it never shook). While the
// other shakes it differs from it by exactly its shake, within its reach and
// fading; after the shake the two stand in the same place: the offset never
// entered the following.
TEST_F(CameraFollowTest, TheDeathsShakeIsAFadingOffsetThatNeverFeedsTheFollowing) {
  engine::SceneObject* ball = engine::CreateObject("Ball");
  ball->GetTransform().SetPosition({0.0f, 2.0f, -1.75f});
  CameraFollow* shaken = MakeCamera(ball);
  CameraFollow* still = MakeCamera(ball);
  still->_shakeSeconds = 0.0f;
  float y = 2.0f;
  auto frame = [&] {
    y -= 0.1f;  // the fall goes on under the shake: the spring is busy
    ball->GetTransform().SetPosition({0.0f, y, -1.75f});
    runtime.Step(1.0f / 60.0f);
  };
  for (int i = 0; i < 30; ++i) frame();

  Velt::Core::Ball::OnPlayerDeath.Raise();
  EXPECT_TRUE(shaken->Shaking());
  float early = 0.0f, late = 0.0f;
  const double start = runtime.Time().gameTime;
  while (shaken->Shaking()) {
    frame();
    ASSERT_LT(runtime.Time().gameTime - start, shaken->_shakeSeconds + 0.05) << "the shake ends in its time";
    const engine::Vec3 apart = shaken->GetTransform().Position() - still->GetTransform().Position();
    EXPECT_NEAR(glm::length(apart - shaken->ShakeOffset()), 0.0f, 1e-5f) << "apart by the shake alone";
    EXPECT_LE(glm::length(apart), shaken->_shakeAmplitude + 1e-5f);
    EXPECT_EQ(apart.z, 0.0f) << "across the screen, not towards it";
    const float share = static_cast<float>(runtime.Time().gameTime - start) / shaken->_shakeSeconds;
    (share < 0.33f ? early : late) = std::max(share < 0.33f ? early : late, glm::length(apart));
  }
  EXPECT_GT(early, 0.5f * shaken->_shakeAmplitude);
  EXPECT_LT(late, 0.5f * early) << "it fades";
  for (int i = 0; i < 30; ++i) {
    frame();
    EXPECT_NEAR(glm::distance(shaken->GetTransform().Position(), still->GetTransform().Position()), 0.0f, 1e-5f);
  }
}

}  // namespace
