// The ball's look: its squash and stretch, in proportion to the scale the
// ball is authored at, and its ribbon trail.
#include <cmath>
#include <vector>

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
  // Round at rest, a fortieth taller per unit of speed either way.
  for (const Case& c : {Case{0.0f, 1.0f}, Case{6.0f, 1.15f}, Case{-10.0f, 1.25f}, Case{0.0f, 1.0f}}) {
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
  EXPECT_GT(ball->GetTransform().LocalScale().y, ball->_originalScale.y * 1.05f) << "stretched as it lands";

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

// The ribbon behind a bouncing ball reads as a streak: narrower than the
// ball, translucent at the ball, and ever thinner and fainter towards its
// tail.
TEST_F(BallLookTest, TheTrailIsAFadingStreakNarrowerThanTheBall) {
  Ball* ball = MakeBall(1.2f);
  MakeRing("Trail", 0.0f, {{PieceKind::Safe, 90.0f}});
  ASSERT_TRUE(FramesUntil([&] { return ball->_rb->Velocity().y > 0.0f; }, 100, kStep));
  Frames(8, kStep);  // rising off the piece
  const std::vector<engine::RibbonPair> ribbon = ball->_trail->BuildRibbon({0, 0, -1}, runtime.Time().gameTime);
  ASSERT_GE(ribbon.size(), 4u);
  const float diameter = 2.0f * 0.25f;
  auto widthOf = [](const engine::RibbonPair& p) { return glm::distance(p.left, p.right); };
  EXPECT_LT(widthOf(ribbon.back()), 0.7f * diameter);
  EXPECT_LT(ribbon.back().alpha, 0.7f);
  EXPECT_EQ(widthOf(ribbon.front()), 0.0f);
  EXPECT_EQ(ribbon.front().alpha, 0.0f);
  for (size_t i = 1; i < ribbon.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(widthOf(ribbon[i - 1]), widthOf(ribbon[i]));
    EXPECT_LT(ribbon[i - 1].alpha, ribbon[i].alpha);
  }
}

}  // namespace
