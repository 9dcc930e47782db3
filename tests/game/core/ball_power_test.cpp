// Power mode, danger pieces, death and revive, on real physics with small
// rings of real pieces under the ball.
#include <cmath>

#include "engine/render/material.h"
#include "tests/support/ring_scene_fixture.h"

namespace {

using testsupport::EventLog;
using testsupport::PieceKind;
using Velt::Core::Ball;
using Velt::Core::GroundSet;

// Drives a real ball at its fall limit and into small rings, then reads the state it leaves on the
// ball, its trails, the ring and the sound log. Tests that need power mode usually call Plunge,
// which only sets a velocity one unit beyond the limit, so a frame must run before the mode can be
// seen. Deaths and broken rings are counted by EventLog objects, which have to exist before the
// frames that raise those events. The events belong to the classes, so a log counts them for
// whichever ball or ring raised them.
class BallPowerTest : public testsupport::RingSceneTest {
 protected:
  // Sends the ball down at its fall-speed limit: power mode from the next frame.
  static void Plunge(Ball* ball) { ball->_rb->SetVelocity({0.0f, -ball->_minVelocityPower - 1.0f, 0.0f}); }
  static bool PowerTrailShown(const Ball* ball) { return ball->_trailFX->ActiveSelf(); }
  // The ribbon is a component, so its object is reached through Owner, while the power trail is an
  // object itself.
  static bool TrailShown(const Ball* ball) { return ball->_trail->Owner().ActiveSelf(); }
};

TEST_F(BallPowerTest, PowerModeStartsWhenTheFallReachesTheLimit) {
  struct Case {
    float fallSpeed;  // below the limit of 14, at it, beyond it
    bool power;
    float speedAfter;
  };
  // The limit is inclusive: 13.9 stays out and 14.0 is in. At 30 the speed is cut to 14, yet the
  // stretch is still 1 + 30/40 = 1.75, not the 1.35 that 14 would give.
  for (const Case& c : {Case{13.9f, false, 13.9f}, Case{14.0f, true, 14.0f}, Case{30.0f, true, 14.0f}}) {
    SCOPED_TRACE(c.fallSpeed);
    Ball* ball = MakeBall(50.0f);
    // With gravity on, a step of 0.02 s adds about 0.2 to the fall, enough to carry the 13.9 case
    // over the limit.
    ball->_rb->SetUseGravity(false);
    Frames(1, kStep);
    // The speeds in the table are chosen around 14, so another limit must stop the test here.
    ASSERT_FLOAT_EQ(ball->_minVelocityPower, 14.0f);
    ball->_rb->SetVelocity({0.0f, -c.fallSpeed, 0.0f});
    Frames(1, kStep);
    EXPECT_EQ(ball->_onPower, c.power);
    EXPECT_EQ(PowerTrailShown(ball), c.power);
    EXPECT_EQ(TrailShown(ball), !c.power);
    EXPECT_NEAR(ball->_rb->Velocity().y, -c.speedAfter, 1e-3f) << "the fall is clamped at the limit";
    // Stretched by the speed read before the clamp.
    EXPECT_NEAR(ball->GetTransform().LocalScale().y, ball->_originalScale.y * (1.0f + c.fallSpeed / 40.0f), 1e-3f);
    engine::Destroy(&ball->Owner());
    Frames(1, kStep);
  }
}

// Power mode shows: a glow behind the ball, and in place of the ribbon a
// wider stream in the ball's colour with a hot core of another colour.
TEST_F(BallPowerTest, PowerModeGlowsAndSwitchesToAWiderHotterTrail) {
  Ball* ball = MakeBall(50.0f);
  ball->_rb->SetUseGravity(false);
  // The colour has to be set before SetColor, which carries it to the power trail's material
  // checked below.
  ball->_ballColor = {0.2f, 0.4f, 1.0f, 1.0f};
  Frames(1, kStep);
  ball->SetColor();
  // Counts the visible sprites on the ball and beneath it; each true adds one.
  auto glows = [&] {
    size_t shown = 0;
    for (auto* sprite : ball->Owner().GetComponentsInChildren<engine::SpriteRenderer>()) shown += sprite->IsVisible();
    return shown;
  };
  EXPECT_EQ(glows(), 0u);
  auto* stream = ball->_trailFX->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(stream, nullptr);
  EXPECT_GT(stream->size, ball->_trail->width) << "the power trail is wider than the ribbon";
  EXPECT_EQ(stream->GetSharedMaterial()->color, ball->_ballColor);

  Plunge(ball);
  Frames(2, kStep);
  ASSERT_TRUE(ball->_onPower);
  EXPECT_FALSE(ball->_trail->IsVisible());
  EXPECT_EQ(glows(), 1u) << "the glow shows with power mode";
  // The outer stream is skipped and a core counts only if it is visible, playing and of another
  // colour than the ball, so a core that merely exists does not pass.
  size_t hot = 0;
  for (auto* particles : ball->_trailFX->GetComponentsInChildren<engine::ParticleSystem>())
    if (particles != stream && particles->IsVisible() && particles->IsPlaying() &&
        particles->GetSharedMaterial()->color != ball->_ballColor)
      ++hot;
  EXPECT_EQ(hot, 1u) << "a hot core streams inside the trail";
}

TEST_F(BallPowerTest, ASmashedRingBreaksOnceAndItsPiecesTakeTheSkinsColours) {
  Ball* ball = MakeBall(3.0f);
  GroundSet* ring =
      MakeRing("Smash", 0.0f, {{PieceKind::Safe, 60.0f}, {PieceKind::Safe, 90.0f}, {PieceKind::Danger, 120.0f}});
  EventLog<int> reports(GroundSet::OnPieceDestroyed);
  Frames(1, kStep);
  auto skin = std::make_shared<engine::Material>(engine::ShaderKind::Lit, engine::Color{0.9f, 0.2f, 0.4f, 1.0f});
  skin->SetColor("_Accent1", {1.0f, 1.0f, 1.0f, 1.0f});
  // The outline is opaque here, so the zero alpha expected on the pieces shows that it was removed
  // and not just absent from the skin.
  skin->SetColor("_Rim", {0.2f, 0.05f, 0.1f, 1.0f});
  ball->_defaultMaterial = skin;  // what the game scene's skin would be
  // The list is taken while the ring is whole, so the checks after the smash still cover all three
  // pieces.
  const std::vector<engine::SceneObject*> pieces = ring->Owner().Children();
  // A Ref turns false once its object is removed, which is how the end of the countdown is seen
  // below; the raw ring pointer could not tell.
  const engine::Ref<engine::SceneObject> ringObject(&ring->Owner());

  Plunge(ball);
  ASSERT_TRUE(FramesUntil([&] { return reports.Count() > 0; }, 100, kStep));
  EXPECT_EQ(std::get<0>(reports.entries[0]), 3) << "entered the trigger once on the way down";
  EXPECT_EQ(ring->Owner().Parent(), nullptr) << "no longer turns with the tower";
  for (engine::SceneObject* piece : pieces) {
    EXPECT_NE(piece->GetComponent<engine::RigidBody>(), nullptr) << piece->Name();
    const engine::MaterialRef& worn = piece->GetComponent<engine::MeshRenderer>()->GetSharedMaterial();
    EXPECT_EQ(worn->color, skin->color) << piece->Name();
    EXPECT_EQ(worn->GetColor("_Accent1"), skin->GetColor("_Accent1")) << piece->Name();
    EXPECT_EQ(worn->GetColor("_Rim").a, 0.0f) << piece->Name() << ": the ball's outline is not the pieces'";
  }
  EXPECT_NEAR(ball->_rb->Velocity().y, ball->_bouncePower, 1e-3f) << "bounced off the smashed ring";
  EXPECT_FALSE(PowerTrailShown(ball));
  EXPECT_TRUE(TrailShown(ball));
  // One sound for the whole ring, not one for each of its three pieces.
  EXPECT_EQ(Plays("Sounds/ObjDestroy"), 1u);

  // The ball rises off the pieces (power mode ends with the contact), then
  // drops below the ring: the pass check fires but finds it broken.
  ASSERT_TRUE(FramesUntil([&] { return ring->_isDestroyed; }, 100, kStep));
  EXPECT_FALSE(ball->_onPower);
  // The ring was already reported when it was smashed, so passing it afterwards must not report it
  // a second time.
  EXPECT_EQ(reports.Count(), 1u);
  EXPECT_EQ(Plays("Sounds/ObjDestroy"), 1u);
  ASSERT_TRUE(FramesUntil([&] { return !ringObject; }, 100, kStep)) << "removed after its countdown";
}

TEST_F(BallPowerTest, ADangerPieceKillsOutsidePowerModeAndIsSmashedInIt) {
  for (const bool power : {false, true}) {
    SCOPED_TRACE(power ? "in power mode" : "bouncing");
    Ball* ball = MakeBall(3.0f);
    GroundSet* ring = MakeRing(power ? "DangerPower" : "Danger", 0.0f, {{PieceKind::Danger, 90.0f}});
    // Both logs are made anew in each round, so the counts start from zero for the second case.
    EventLog<> deaths(Ball::OnPlayerDeath);
    EventLog<int> reports(GroundSet::OnPieceDestroyed);
    Frames(1, kStep);
    if (power) Plunge(ball);
    ASSERT_TRUE(FramesUntil([&] { return deaths.Count() + reports.Count() > 0; }, 150, kStep));
    // The wait ends at the first event of either kind; these extra frames give a wrong second one
    // time to show up in the counts.
    Frames(3, kStep);
    if (power) {
      EXPECT_EQ(deaths.Count(), 0u);
      EXPECT_EQ(reports.Count(), 1u);
      EXPECT_TRUE(ring->_isDestroy);
      EXPECT_GT(ball->_rb->Velocity().y, 0.0f) << "bounced off the danger piece";
      EXPECT_TRUE(ball->_renderer->IsVisible());
    } else {
      EXPECT_EQ(deaths.Count(), 1u);
      EXPECT_EQ(reports.Count(), 0u);
      // Death sets this flag too, not only the finish; Revive clears it again.
      EXPECT_TRUE(ball->_isLevelComplete);
      EXPECT_FALSE(ball->_renderer->IsVisible());
      EXPECT_TRUE(ball->_rb->IsKinematic());
      EXPECT_EQ(Plays("Sounds/BallBounce"), 1u) << "the death sound is the bounce sound";
    }
    engine::Destroy(&ball->Owner());
    engine::Destroy(&ring->Owner());
    Frames(1, kStep);
  }
}

TEST_F(BallPowerTest, TheBallDiesOnceAndNeverAfterTheFinish) {
  // Two danger pieces meet under the ball: both report the touch in one step.
  Ball* ball = MakeBall(1.2f);
  // The pieces' middles lie at 90 and 120 degrees, so their seam is at 105; turning the ring by
  // -15 brings it to 90, the ball's line.
  MakeRing("TwoDanger", 0.0f, {{PieceKind::Danger, 90.0f}, {PieceKind::Danger, 120.0f}})
      ->Owner()
      .GetTransform()
      .SetRotation(engine::QuatFromEuler({0.0f, -15.0f, 0.0f}));
  EventLog<> deaths(Ball::OnPlayerDeath);
  ASSERT_TRUE(FramesUntil([&] { return deaths.Count() > 0; }, 100, kStep));
  // Called directly, because the dead ball is no longer moving into anything by itself.
  ball->HitObstacle(ball->Owner());  // a later touch before any revive
  Frames(5, kStep);
  EXPECT_EQ(deaths.Count(), 1u);
  EXPECT_EQ(Plays("Sounds/BallBounce"), 1u);

  Ball* finished = MakeBall(20.0f);
  Frames(1, kStep);
  // The finish has to come first: the obstacle hit that follows must then be ignored. The log
  // still holds the first ball's death, so the count expected is 1, not 0.
  finished->HitFinishLine();
  finished->HitObstacle(finished->Owner());
  EXPECT_EQ(deaths.Count(), 1u) << "a ball at the finish cannot die";
  EXPECT_TRUE(finished->_renderer->IsVisible());
}

TEST_F(BallPowerTest, ARevivedBallRisesFiveHangsASecondThenFallsInPowerMode) {
  Ball* ball = MakeBall(1.2f);
  GroundSet* ring = MakeRing("Revive", 0.0f, {{PieceKind::Danger, 90.0f}});
  EventLog<> deaths(Ball::OnPlayerDeath);
  ASSERT_TRUE(FramesUntil([&] { return deaths.Count() > 0; }, 100, kStep));
  // Read before Revive moves the ball, since the heights below are measured from here.
  const float diedAt = ball->GetTransform().Position().y;

  ball->Revive();
  EXPECT_NEAR(ball->GetTransform().Position().y, diedAt + 5.0f, 1e-4f);
  EXPECT_TRUE(ball->_renderer->IsVisible());
  EXPECT_FALSE(ball->_isLevelComplete);
  EXPECT_FALSE(TrailShown(ball));

  Frames(45, kStep);  // 0.9 s
  EXPECT_NEAR(ball->GetTransform().Position().y, diedAt + 5.0f, 1e-4f) << "hangs still";
  EXPECT_TRUE(ball->_rb->IsKinematic());
  // Six more steps make 51 x 0.02 = 1.02 s, just past the second for which the ball hangs.
  Frames(6, kStep);
  EXPECT_FALSE(ball->_rb->IsKinematic());
  // Power mode is on although the ball has only just been released and is far below the fall
  // limit.
  EXPECT_TRUE(ball->_onPower);
  EXPECT_TRUE(PowerTrailShown(ball));
  Frames(3, kStep);
  EXPECT_LT(ball->GetTransform().Position().y, diedAt + 5.0f) << "falls again";

  // Back on the danger piece, now in power mode: it smashes the ring.
  ASSERT_TRUE(FramesUntil([&] { return ring->_isDestroy; }, 150, kStep));
  // The count still holds only the first death: the same danger piece that killed the ball before
  // is now smashed without adding another.
  EXPECT_EQ(deaths.Count(), 1u);
  EXPECT_FALSE(ball->_isLevelComplete);
}

}  // namespace
