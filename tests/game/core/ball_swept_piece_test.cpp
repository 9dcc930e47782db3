// A safe piece the turning tower sweeps into the ball's side. The ball
// keeps to its vertical line, so the piece cannot push it aside: whatever
// the turn's speed and way and wherever the ball meets the piece, it never
// stays sunk in it. Above the piece's middle it comes out on top and lands
// there; below the middle it comes out under the piece. A table of swept
// cases on real physics, with the tower's pieces in one collider group as
// in the game, the depth measured by the piece probe's own model of a piece.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/collider_group.h"
#include "tests/support/ring_scene_fixture.h"
#include "tools/piece_probe/overlap_probe.h"

namespace {

using testsupport::EventLog;
using testsupport::PieceKind;
using Velt::Core::Ball;
using Velt::Core::GroundSet;

enum class SweptEnding { Lands, OutBelow };

struct SweptRow {
  std::string name;
  float height;         // the ball's centre against the ring's plane; the piece is 0.2 above and below it
  float verticalSpeed;  // the ball's, as the turn starts
  float degreesPerSecond;
  float side;  // +1: the piece comes from larger angles, -1 from smaller
  SweptEnding ending;
  friend std::ostream& operator<<(std::ostream& out, const SweptRow& row) { return out << row.name; }
};

std::vector<SweptRow> SweptRows() {
  struct Where {
    std::string name;
    float height, speed;
    SweptEnding ending;
  };
  const Where wheres[] = {
      {"RestingOnIt", 0.45f, 0.0f, SweptEnding::Lands},         // its bottom level with the top face
      {"FallingOntoIt", 0.9f, -4.0f, SweptEnding::Lands},       // meets the top edge on its way down
      {"AtItsTopEdge", 0.3f, 0.0f, SweptEnding::Lands},         // the edge meets the ball's lower half
      {"JustAboveItsMiddle", 0.06f, 0.0f, SweptEnding::Lands},  // the side face square on the ball
      {"BouncingUpBesideIt", 0.05f, 4.0f, SweptEnding::Lands},  // rising past the middle
      {"JustBelowItsMiddle", -0.06f, 0.0f, SweptEnding::OutBelow},
      {"FallingPastItsBottom", -0.25f, -3.0f, SweptEnding::OutBelow},
      {"RisingUnderIt", -0.5f, 3.0f, SweptEnding::OutBelow},  // the edge meets the ball's upper half
  };
  std::vector<SweptRow> rows;
  for (const Where& where : wheres)
    for (const float rate : {30.0f, 120.0f, 480.0f})
      for (const float side : {1.0f, -1.0f})
        rows.push_back({where.name + "Turn" + std::to_string(static_cast<int>(rate)) + (side > 0 ? "Left" : "Right"),
                        where.height, where.speed, rate, side, where.ending});
  return rows;
}

class BallSweptPieceTable : public testsupport::RingSceneTest, public ::testing::WithParamInterface<SweptRow> {
 protected:
  // The piece's edge starts just clear of the ball (its half-width seen
  // from the axis is 8.2 degrees) and turns on until the ball's line is 12
  // degrees inside the piece, farther than the ball's radius from its end.
  static constexpr float kStartPast = 8.3f;
  static constexpr float kInto = 12.0f;
  static constexpr float kWatchAfter = 0.6f;

  struct Outcome {
    int sunkSteps = 0;  // the longest run of steps deeper than the probe's sunk depth
    bool centreInside = false;
    bool bounced = false;
    float endHeight = 0.0f;
  };

  Outcome Sweep(const SweptRow& row) {
    tower->AddComponent<engine::ColliderGroup>();
    Ball* ball = MakeBall(row.height);
    GroundSet* ring = MakeRing("Swept", 0.0f, {{PieceKind::Safe, 90.0f + row.side * (15.0f + kStartPast)}});
    engine::SceneObject& piece = *ring->Owner().Child(0);
    const auto& shape = *piece.GetComponent<Velt::Core::RingPieceShape>();
    Frames(1, 0.0f);
    ball->_rb->SetVelocity({0.0f, row.verticalSpeed, 0.0f});
    const float turnSeconds = (kStartPast + kInto) / row.degreesPerSecond;
    Outcome outcome;
    int sunk = 0;
    for (float t = 0.0f; t < turnSeconds + kWatchAfter; t += kStep) {
      const float turned = row.degreesPerSecond * std::min(t + kStep, turnSeconds);
      tower->GetTransform().SetRotation(engine::QuatFromEuler({0.0f, -row.side * turned, 0.0f}));
      Frames(1, kStep);
      const engine::Vec3 centre = ball->GetTransform().Position();
      const float depth = pieceprobe::DepthIn(piece, shape, centre, pieceprobe::kBallRadius);
      sunk = depth > pieceprobe::kSunkDepth ? sunk + 1 : 0;
      outcome.sunkSteps = std::max(outcome.sunkSteps, sunk);
      if (depth > pieceprobe::kBallRadius) outcome.centreInside = true;
      if (ball->_rb->Velocity().y > 0.9f * ball->_bouncePower) outcome.bounced = true;
    }
    outcome.endHeight = ball->GetTransform().Position().y;
    return outcome;
  }
};

TEST_P(BallSweptPieceTable, TheBallNeverStaysInsideTheSweptPieceAndLandsOnItOrComesOutBelow) {
  const SweptRow& row = GetParam();
  const Outcome outcome = Sweep(row);
  EXPECT_LE(outcome.sunkSteps, 1) << "sunk into the piece for " << outcome.sunkSteps << " steps in a row";
  EXPECT_FALSE(outcome.centreInside) << "its centre was inside the piece after a step";
  switch (row.ending) {
    case SweptEnding::Lands:
      EXPECT_TRUE(outcome.bounced) << "did not land on the piece";
      EXPECT_GT(outcome.endHeight, 0.2f) << "not above the piece";
      break;
    case SweptEnding::OutBelow:
      EXPECT_FALSE(outcome.bounced) << "bounced off a piece it came out under";
      EXPECT_LT(outcome.endHeight, -0.45f) << "not clear below the piece";
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(SweptPieces, BallSweptPieceTable, ::testing::ValuesIn(SweptRows()),
                         [](const ::testing::TestParamInfo<SweptRow>& paramInfo) { return paramInfo.param.name; });

class BallSweptLandingTest : public testsupport::RingSceneTest {
 protected:
  // A piece turned fast into the ball's side, a little above its middle.
  GroundSet* SweepIntoTheBall(Ball& ball) {
    GroundSet* ring = MakeRing("Swept", 0.0f, {{PieceKind::Safe, 90.0f + 15.0f + 8.3f}});
    Frames(1, 0.0f);
    ball._rb->SetVelocity({0.0f, 0.0f, 0.0f});
    // Two degrees a step, until the ball is sent up.
    for (int step = 1; step <= 10 && ball._rb->Velocity().y <= 0.0f; ++step) {
      tower->GetTransform().SetRotation(engine::QuatFromEuler({0.0f, -2.0f * static_cast<float>(step), 0.0f}));
      Frames(1, kStep);
    }
    return ring;
  }
};

// Lifted onto the piece, the ball lands as on any landing: one splat on the
// piece under the ball, the burst and the bounce sound.
TEST_F(BallSweptLandingTest, ABallLiftedOntoASweptPieceLandsThereWithASplatAndASound) {
  Ball* ball = MakeBall(0.1f);
  GroundSet* ring = SweepIntoTheBall(*ball);
  ASSERT_EQ(Splats(), 1u);
  auto* splat = runtime.FindObjectOfType<engine::SpriteRenderer>();
  EXPECT_EQ(splat->Owner().Parent(), ring->Owner().Child(0));
  EXPECT_NEAR(splat->Owner().GetTransform().Position().x, 0.0f, 0.01f) << "under the ball";
  EXPECT_EQ(Plays("Sounds/BallBounce"), 1u);
  engine::SceneObject& piece = *ring->Owner().Child(0);
  const float depth = pieceprobe::DepthIn(piece, *piece.GetComponent<Velt::Core::RingPieceShape>(),
                                          ball->GetTransform().Position(), pieceprobe::kBallRadius);
  EXPECT_NEAR(depth, 0.0f, 0.01f) << "lifted just onto the piece, touching it";
  EXPECT_GT(ball->GetTransform().Position().y, 0.2f) << "above its top face";
}

TEST_F(BallSweptLandingTest, InPowerModeABallLiftedOntoASweptPieceSmashesItsRing) {
  Ball* ball = MakeBall(0.1f);
  EventLog<int> reports(GroundSet::OnPieceDestroyed);
  Frames(1, 0.0f);
  ball->_onPower = true;  // as after a revive: power mode without the fall
  GroundSet* ring = SweepIntoTheBall(*ball);
  EXPECT_TRUE(ring->_isDestroy);
  EXPECT_EQ(reports.Count(), 1u);
}

}  // namespace
