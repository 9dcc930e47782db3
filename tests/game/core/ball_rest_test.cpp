// Whatever the ball comes down on, it never comes to rest: within a short
// time it bounces, falls on past the ring, or (on glass) dies. A table of
// landings on real physics: flat, on a piece's corner at several distances
// from the edge, on the seam of two pieces, on glass, and with the tower
// turning as the ball comes down.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ring_scene_fixture.h"

namespace {

using testsupport::EventLog;
using testsupport::PieceDef;
using testsupport::PieceKind;
using Velt::Core::Ball;
using Velt::Core::GroundSet;

constexpr float kSlotSweep = 30.0f;  // one piece of the table spans one slot

// The yaw of a one-slot piece whose near edge lies `past` degrees beyond the
// ball's line: positive with the ball's centre over the gap, negative with
// it over the piece. `side` +1 puts the piece at larger yaws, -1 at smaller.
// The ball's line is 1.75 from the tower's axis, so its centre then lies
// 1.75 sin(past) beyond the edge's plane.
float PieceYawPast(float past, float side) { return 90.0f + side * (0.5f * kSlotSweep + past); }

enum class Ending { Bounce, BounceOrFall, Fall, Death };

struct LandingRow {
  std::string name;
  std::vector<PieceDef> pieces;
  float dropFrom;  // the ball's centre, released at rest; the ring's pieces are 0.2 above and below 0
  float turnRate;  // degrees per second the tower turns (its yaw falls), from `turnFrom` on
  float turnFrom;  // seconds after the release
  Ending ending;
  friend std::ostream& operator<<(std::ostream& out, const LandingRow& row) { return out << row.name; }
};

const LandingRow kLandingRows[] = {
    // A plain landing and a landing across the seam of two pieces.
    {"Flat", {{PieceKind::Safe, 90.0f}}, 1.2f, 0.0f, 0.0f, Ending::Bounce},
    {"SeamOfTwoPieces", {{PieceKind::Safe, 75.0f}, {PieceKind::Safe, 105.0f}}, 1.2f, 0.0f, 0.0f, Ending::Bounce},
    // Corners, the ball's centre over the piece, on its edge and ever
    // further over the gap: the farther out, the flatter the contact normal
    // (|x| = distance / radius 0.25). Past 0.225 (7.4 degrees) the normal
    // counts as a side hit, and the piece still holds the ball up.
    {"CornerCentreOverThePiece", {{PieceKind::Safe, PieceYawPast(-4.0f, 1)}}, 1.2f, 0.0f, 0.0f, Ending::Bounce},
    {"CornerCentreOnTheEdge", {{PieceKind::Safe, PieceYawPast(0.0f, 1)}}, 1.2f, 0.0f, 0.0f, Ending::Bounce},
    {"CornerNormal0_4", {{PieceKind::Safe, PieceYawPast(3.28f, 1)}}, 1.2f, 0.0f, 0.0f, Ending::BounceOrFall},
    {"CornerNormal0_8", {{PieceKind::Safe, PieceYawPast(6.56f, 1)}}, 1.2f, 0.0f, 0.0f, Ending::BounceOrFall},
    {"CornerNormal0_92", {{PieceKind::Safe, PieceYawPast(7.55f, 1)}}, 1.2f, 0.0f, 0.0f, Ending::BounceOrFall},
    {"CornerNormal0_92OtherSide", {{PieceKind::Safe, PieceYawPast(7.55f, -1)}}, 1.2f, 0.0f, 0.0f, Ending::BounceOrFall},
    {"CornerNormal0_96", {{PieceKind::Safe, PieceYawPast(7.88f, 1)}}, 1.2f, 0.0f, 0.0f, Ending::BounceOrFall},
    {"CornerNormal0_99", {{PieceKind::Safe, PieceYawPast(8.12f, -1)}}, 1.2f, 0.0f, 0.0f, Ending::BounceOrFall},
    {"CornerMissedByAHair", {{PieceKind::Safe, PieceYawPast(8.6f, 1)}}, 1.2f, 0.0f, 0.0f, Ending::Fall},
    // Between two corners: a gap a little narrower than the ball.
    {"NarrowGapBetweenTwoCorners",
     {{PieceKind::Safe, PieceYawPast(7.6f, 1)}, {PieceKind::Safe, PieceYawPast(7.6f, -1)}},
     1.2f,
     0.0f,
     0.0f,
     Ending::BounceOrFall},
    // Glass kills at its corner as on its face, and beside a safe piece.
    {"DangerCorner", {{PieceKind::Danger, PieceYawPast(7.55f, 1)}}, 1.2f, 0.0f, 0.0f, Ending::Death},
    {"DangerCornerNearTheEdge", {{PieceKind::Danger, PieceYawPast(3.28f, -1)}}, 1.2f, 0.0f, 0.0f, Ending::Death},
    {"SeamOfSafeAndDanger", {{PieceKind::Safe, 75.0f}, {PieceKind::Danger, 105.0f}}, 1.2f, 0.0f, 0.0f, Ending::Death},
    // The tower turning: a landing on a moving face; a corner turned in
    // under the falling ball; an edge turned into the side of a ball passing
    // the ring, below its centre (the piece then lifts the ball onto its top
    // face within one contact) and at it, slowly and fast; a ball on a
    // corner that the player then turns onto the piece.
    {"FlatWhileTurning", {{PieceKind::Safe, 90.0f}}, 0.8f, 60.0f, 0.0f, Ending::Bounce},
    {"CornerTurnedInUnderTheBall",
     {{PieceKind::Safe, PieceYawPast(12.0f, 1)}},
     1.2f,
     10.0f,
     0.0f,
     Ending::BounceOrFall},
    {"EdgeTurnedIntoTheBallBelowItsCentre",
     {{PieceKind::Safe, PieceYawPast(8.6f, 1)}},
     0.26f,
     20.0f,
     0.0f,
     Ending::BounceOrFall},
    {"EdgeTurnedSlowlyIntoTheBallAtItsCentre",
     {{PieceKind::Safe, PieceYawPast(8.6f, 1)}},
     0.0f,
     10.0f,
     0.0f,
     Ending::BounceOrFall},
    {"EdgeTurnedFastIntoTheBallAtItsCentre",
     {{PieceKind::Safe, PieceYawPast(8.6f, 1)}},
     0.15f,
     80.0f,
     0.0f,
     Ending::BounceOrFall},
    {"CornerThenTurnedOntoThePiece",
     {{PieceKind::Safe, PieceYawPast(7.55f, 1)}},
     1.2f,
     60.0f,
     0.45f,
     Ending::BounceOrFall},
};

// An edge turned into the ball as it passes the ring, at every height from
// the ring's middle to just above its top face, slowly to fast: the ways a
// player's turn meets a ball dropping through a gap.
std::vector<LandingRow> EdgesTurnedIntoThePassingBall() {
  std::vector<LandingRow> rows;
  for (const float height : {0.0f, 0.15f, 0.26f, 0.35f})
    for (const float rate : {10.0f, 40.0f, 150.0f})
      rows.push_back({"Height" + std::to_string(static_cast<int>(height * 100.0f)) + "Turn" +
                          std::to_string(static_cast<int>(rate)),
                      {{PieceKind::Safe, PieceYawPast(8.6f, 1)}},
                      height,
                      rate,
                      0.0f,
                      Ending::BounceOrFall});
  return rows;
}

// What became of the ball.
struct LandingOutcome {
  bool bounced = false;  // it was sent up at the bounce speed and rose
  bool fell = false;     // its centre went clear below the ring
  bool died = false;
  float seconds = 0.0f;     // after the release
  float touchedAt = -1.0f;  // the first contact with a piece, after the release; -1: none
};

class BallRestTable : public testsupport::RingSceneTest, public ::testing::WithParamInterface<LandingRow> {
 protected:
  // The longest the ball may take to bounce, fall or die: from its first
  // contact with a piece (a held ball bounces 0.1 s after it stops, a ball
  // slipping off a corner is clear of the ring within about 0.4 s), and from
  // its release when it touches nothing (the longest drop of the table is
  // 0.75 units, about 0.4 s).
  static constexpr float kAfterTouch = 0.5f;
  static constexpr float kWithin = 1.0f;
  static constexpr float kBelowTheRing = -0.2f - 0.25f - 0.1f;  // bottom face, radius, a margin

  LandingOutcome Play(const LandingRow& row) {
    EventLog<> deaths(Ball::OnPlayerDeath);
    Ball* ball = MakeBall(row.dropFrom);
    MakeRing("Table", 0.0f, row.pieces);
    auto* touches = ball->Owner().AddComponent<testsupport::ContactCounter>();
    LandingOutcome outcome;
    float launchedAt = 0.0f;
    bool launched = false;
    for (float t = 0.0f; t < kWithin + 0.3f; t += kStep) {
      if (t >= row.turnFrom && row.turnRate != 0.0f) {
        const float yaw = -row.turnRate * (t - row.turnFrom);
        tower->GetTransform().SetRotation(engine::QuatFromEuler({0.0f, yaw, 0.0f}));
      }
      Frames(1, kStep);
      outcome.seconds = t + kStep;
      if (outcome.touchedAt < 0.0f && touches->begun > 0) outcome.touchedAt = outcome.seconds;
      const float y = ball->GetTransform().Position().y;
      if (deaths.Count() > 0) {
        outcome.died = true;
        return outcome;
      }
      if (y < kBelowTheRing) {
        outcome.fell = true;
        return outcome;
      }
      if (!launched && ball->_rb->Velocity().y > 0.9f * ball->_bouncePower) {
        launched = true;
        launchedAt = y;
      }
      // Sent up, and clear of what it landed on.
      if (launched && y > launchedAt + 0.3f) {
        outcome.bounced = true;
        return outcome;
      }
    }
    outcome.seconds = kWithin + 0.3f;
    return outcome;
  }
};

TEST_P(BallRestTable, EveryLandingEndsInABounceAFallOrADeathWithinAShortTime) {
  const LandingRow& row = GetParam();
  const LandingOutcome outcome = Play(row);
  const bool ended = outcome.bounced || outcome.fell || outcome.died;
  ASSERT_TRUE(ended) << "the ball was still there " << outcome.seconds << " s after its release";
  if (outcome.touchedAt >= 0.0f)
    EXPECT_LE(outcome.seconds - outcome.touchedAt, kAfterTouch) << "touched a piece at " << outcome.touchedAt << " s";
  else EXPECT_LE(outcome.seconds, kWithin);
  switch (row.ending) {
    case Ending::Bounce: EXPECT_TRUE(outcome.bounced); break;
    case Ending::BounceOrFall: EXPECT_FALSE(outcome.died); break;
    case Ending::Fall:
      EXPECT_TRUE(outcome.fell);
      EXPECT_LT(outcome.touchedAt, 0.0f) << "touched the piece";
      break;
    case Ending::Death: EXPECT_TRUE(outcome.died); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Landings, BallRestTable, ::testing::ValuesIn(kLandingRows),
                         [](const ::testing::TestParamInfo<LandingRow>& paramInfo) { return paramInfo.param.name; });
INSTANTIATE_TEST_SUITE_P(EdgesTurnedIn, BallRestTable, ::testing::ValuesIn(EdgesTurnedIntoThePassingBall()),
                         [](const ::testing::TestParamInfo<LandingRow>& paramInfo) { return paramInfo.param.name; });

class BallHeldLandingTest : public testsupport::RingSceneTest {
 protected:
  // A corner that holds the ball with a contact counted as a side hit.
  GroundSet* MakeHoldingCorner() { return MakeRing("Corner", 0.0f, {{PieceKind::Safe, PieceYawPast(7.55f, 1)}}); }
};

// A held ball's landing is a landing like any other: a splat on the piece
// where the contact began, the burst and the bounce sound, a tenth of a
// second after the ball stopped.
TEST_F(BallHeldLandingTest, ABallHeldOnACornerLandsThereWithASplatAndASound) {
  Ball* ball = MakeBall(1.2f);
  GroundSet* ring = MakeHoldingCorner();
  auto* touches = ball->Owner().AddComponent<testsupport::ContactCounter>();
  ASSERT_TRUE(FramesUntil([&] { return touches->begun > 0; }, 100, kStep));
  EXPECT_EQ(Splats(), 0u) << "a side hit: no landing when the contact begins";
  int held = 0;
  ASSERT_TRUE(FramesUntil(
      [&] {
        ++held;
        return ball->_rb->Velocity().y > 0.5f * ball->_bouncePower;
      },
      20, kStep));
  EXPECT_NEAR(static_cast<float>(held - 1) * kStep, 0.1f, 0.041f) << "bounced a tenth of a second after it stopped";
  // Sent up before the physics step, which takes one step of gravity off.
  EXPECT_NEAR(ball->_rb->Velocity().y, ball->_bouncePower - 9.81f * kStep, 1e-3f);
  ASSERT_EQ(Splats(), 1u);
  auto* splat = runtime.FindObjectOfType<engine::SpriteRenderer>();
  EXPECT_EQ(splat->Owner().Parent(), ring->Owner().Child(0));
  EXPECT_NEAR(splat->Owner().GetTransform().Position().z, kBallZ, 0.05f);
  EXPECT_GT(std::fabs(splat->Owner().GetTransform().Position().x), 0.2f) << "at the corner, not under the ball";
  EXPECT_EQ(Plays("Sounds/BallBounce"), 1u);
}

TEST_F(BallHeldLandingTest, InPowerModeABallHeldOnACornerSmashesTheRing) {
  Ball* ball = MakeBall(1.2f);
  GroundSet* ring = MakeHoldingCorner();
  EventLog<int> reports(GroundSet::OnPieceDestroyed);
  Frames(1, kStep);
  ball->_onPower = true;  // as after a revive: power mode without the fall
  ASSERT_TRUE(FramesUntil([&] { return reports.Count() > 0; }, 100, kStep));
  EXPECT_TRUE(ring->_isDestroy);
  EXPECT_GT(ball->_rb->Velocity().y, 0.0f) << "bounced off the smashed ring";
}

}  // namespace
