// The ball's look: its squash and stretch, in proportion to the scale the
// ball is authored at, and its ribbon trail.
#include <cmath>

#include "tests/support/ring_scene_fixture.h"

namespace {

using testsupport::PieceKind;
using Velt::Core::Ball;

class BallLookTest : public testsupport::RingSceneTest {};

TEST_F(BallLookTest, TheStretchFollowsTheSpeedInProportionToTheAuthoredScale) {
  Ball* ball = MakeBall(20.0f);
  ball->_rb->SetUseGravity(false);
  Frames(1, kStep);
  const engine::Vec3 authored = ball->_originalScale;
  ASSERT_EQ(authored, engine::Vec3(0.5f)) << "the template's scale";
  struct Case {
    float speed;    // vertical, units per second
    float stretch;  // height over the authored height
  };
  // At rest round; half as tall again at the bounce speed; 0.55 / 0.3 at 10.
  for (const Case& c : {Case{0.0f, 1.0f}, Case{6.0f, 1.5f}, Case{-10.0f, 0.55f / 0.3f}, Case{0.0f, 1.0f}}) {
    SCOPED_TRACE(c.speed);
    ball->_rb->SetVelocity({0.0f, c.speed, 0.0f});
    Frames(1, kStep);
    const engine::Vec3 scale = ball->GetTransform().LocalScale();
    EXPECT_NEAR(scale.y, authored.y * c.stretch, 1e-4f);
    EXPECT_EQ(scale.x, authored.x);
    EXPECT_EQ(scale.z, authored.z);
  }
}

// On real physics: round at the top of every bounce, and the stretch does
// not grow what the ball hits, so it lands where the drawn ball at rest
// would touch the piece.
TEST_F(BallLookTest, TheBallIsRoundAtTheTopOfABounceAndLandsAtItsRestSize) {
  Ball* ball = MakeBall(1.2f);
  MakeRing("Look", 0.0f, {{PieceKind::Safe, 90.0f}});
  auto* touches = ball->Owner().AddComponent<testsupport::ContactCounter>();
  ASSERT_TRUE(FramesUntil([&] { return touches->begun > 0; }, 100, kStep));
  // The top face is at 0.2 and the ball's radius at rest 0.25; the ball
  // comes down about 0.08 a step.
  const float landedAt = ball->GetTransform().Position().y;
  EXPECT_LE(landedAt, 0.45f + 0.011f);
  EXPECT_GT(landedAt, 0.45f - 0.1f);
  EXPECT_GT(ball->GetTransform().LocalScale().y, ball->_originalScale.y * 1.2f) << "stretched as it lands";

  float previous = ball->_rb->Velocity().y;
  ASSERT_TRUE(FramesUntil(
      [&] {
        const float now = ball->_rb->Velocity().y;
        const bool top = previous > 0.0f && now <= 0.0f;
        previous = now;
        return top;
      },
      100, kStep));
  const engine::Vec3 scale = ball->GetTransform().LocalScale();
  EXPECT_NEAR(scale.y / scale.x, 1.0f, 0.05f) << "round at the top";
}

}  // namespace
