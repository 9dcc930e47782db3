// The ball's landings on real physics: which contacts bounce it, the one
// bounce sound per contact however many pieces it touches, and the splats
// it leaves on the piece it hit.
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "tests/support/ring_scene_fixture.h"

namespace {

using testsupport::PieceKind;
using Velt::Core::Ball;

class BallLandingTest : public testsupport::RingSceneTest {};

TEST_F(BallLandingTest, LandingOnTwoPiecesAtOnceJumpsAndSplatsTwiceButSoundsOnce) {
  Ball* ball = MakeBall(1.2f);
  // The seam between two pieces lies straight under the ball.
  MakeRing("Seam", 0.0f, {{PieceKind::Safe, 90.0f}, {PieceKind::Safe, 120.0f}})
      ->Owner()
      .GetTransform()
      .SetRotation(engine::QuatFromEuler({0.0f, -15.0f, 0.0f}));
  engine::ParticleSystem* burst = ball->_splatEffect.Get();
  ASSERT_NE(burst, nullptr);

  ASSERT_TRUE(FramesUntil([&] { return Splats() > 0; }, 300, kStep));
  EXPECT_EQ(Splats(), 2u) << "one splat per piece touched";
  EXPECT_EQ(burst->ParticleCount(), 2u * static_cast<size_t>(burst->burstCount)) << "one burst per piece touched";
  EXPECT_EQ(Plays("Sounds/BallBounce"), 1u);
  EXPECT_NEAR(ball->_rb->Velocity().y, ball->_bouncePower, 1e-3f);

  // Both contacts end as the ball rises; the next landing sounds again.
  const size_t splatsBefore = Splats();
  ASSERT_TRUE(FramesUntil([&] { return Splats() > splatsBefore; }, 200, kStep));
  EXPECT_EQ(Plays("Sounds/BallBounce"), 2u);
}

TEST_F(BallLandingTest, OnlyAHitFromAboveBouncesTheBall) {
  struct Case {
    const char* name;
    engine::Vec3 start;  // of a safe block, relative to the ball
    engine::Vec3 step;   // the block's move per frame, towards the ball
    bool bounces;
  };
  // The ball floats still; a block tagged "Ground" is moved into it the way
  // the turning tower moves its pieces.
  const Case cases[] = {
      {"from below (a landing)", {0.0f, -0.6f, 0.0f}, {0.0f, 0.03f, 0.0f}, true},
      {"from the side", {-0.6f, 0.0f, 0.0f}, {0.03f, 0.0f, 0.0f}, false},
      {"from above (the underside of a ring)", {0.0f, 0.6f, 0.0f}, {0.0f, -0.03f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ball* ball = MakeBall(20.0f);
    ball->_rb->SetUseGravity(false);
    engine::SceneObject* block = engine::CreateObject("Block");
    block->SetTag("Ground");
    block->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
    const engine::Vec3 centre = ball->GetTransform().Position();
    block->GetTransform().SetPosition(centre + c.start);
    auto* touches = block->AddComponent<testsupport::ContactCounter>();
    const size_t soundsBefore = Plays("Sounds/BallBounce");
    bool bounced = false;
    // Up to the frame the contact begins: the floating ball is then held
    // still, and a ball held a moment longer lands whatever the contact
    // (BallRestTable).
    for (int i = 0; i < 20 && !bounced && touches->begun == 0; ++i) {
      block->GetTransform().SetPosition(block->GetTransform().Position() + c.step);
      Frames(1, kStep);
      bounced = std::fabs(ball->_rb->Velocity().y - ball->_bouncePower) < 1e-3f;
    }
    EXPECT_GT(touches->begun, 0) << "the block never reached the ball";
    EXPECT_EQ(bounced, c.bounces);
    EXPECT_EQ(Splats() > 0, c.bounces);
    EXPECT_EQ(Plays("Sounds/BallBounce") - soundsBefore, c.bounces ? 1u : 0u);
    engine::Destroy(&ball->Owner());
    engine::Destroy(block);
    for (auto* splat : runtime.FindObjectsOfType<engine::SpriteRenderer>()) engine::Destroy(&splat->Owner());
    Frames(1, kStep);
  }
}

TEST_F(BallLandingTest, TheSplatLiesOnTheHitPieceAndTurnsWithTheTower) {
  Ball* ball = MakeBall(1.2f);
  Velt::Core::GroundSet* ring = MakeRing("One", 0.0f, {{PieceKind::Safe, 90.0f}});
  ASSERT_TRUE(FramesUntil([&] { return Splats() > 0; }, 300, kStep));
  auto* splat = runtime.FindObjectOfType<engine::SpriteRenderer>();
  engine::SceneObject* piece = ring->Owner().Child(0);
  EXPECT_EQ(splat->Owner().Parent(), piece);
  const engine::Vec3 at = splat->Owner().GetTransform().Position();
  EXPECT_NEAR(at.y, 0.18f, 1e-4f) << "just above the piece's own height";
  EXPECT_GT(at.y + splat->lift, 0.2f) << "drawn on the piece's top face, not inside it";
  EXPECT_NEAR(at.z, kBallZ, 0.05f);
  EXPECT_NEAR(splat->color.a, 1.0f, 0.05f);

  tower->GetTransform().SetRotation(engine::QuatFromEuler({0.0f, 90.0f, 0.0f}));
  EXPECT_NEAR(splat->Owner().GetTransform().Position().x, kBallZ, 0.05f) << "turned with the tower";

  // Fades over the splat duration and is gone after it.
  const engine::Ref<engine::SceneObject> kept(&splat->Owner());
  for (float t = 0.0f; t < ball->_splatDuration * 0.5f; t += kStep) Frames(1, kStep);
  EXPECT_GT(splat->color.a, 0.05f);
  EXPECT_LT(splat->color.a, 0.95f);
  for (float t = 0.0f; t < ball->_splatDuration * 0.5f + 0.1f; t += kStep) Frames(1, kStep);
  EXPECT_FALSE(kept);
}

TEST_F(BallLandingTest, ASplatLeavesWithItsPieceWhenTheRingBreaks) {
  Ball* ball = MakeBall(1.2f);
  ball->_splatDuration = 10.0f;  // outlives the ring: only the piece's removal takes it
  Velt::Core::GroundSet* ring = MakeRing("Leaves", 0.0f, {{PieceKind::Safe, 90.0f}});
  ASSERT_TRUE(FramesUntil([&] { return Splats() > 0; }, 300, kStep));
  auto* splat = runtime.FindObjectOfType<engine::SpriteRenderer>();
  engine::SceneObject* piece = ring->Owner().Child(0);
  const engine::Ref<engine::SceneObject> kept(&splat->Owner());
  ring->DestroyPiece(nullptr);
  Frames(10, kStep);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Parent(), piece) << "still on the thrown piece";
  EXPECT_LT(kept->GetTransform().Position().y, 0.18f) << "falling with it";
  const engine::Ref<engine::SceneObject> pieceKept(piece);
  ASSERT_TRUE(FramesUntil([&] { return !pieceKept; }, 200, kStep));
  EXPECT_FALSE(kept) << "removed with its piece";
}

}  // namespace
