// The blob under the ball: on the top face of the piece it will land on,
// through gaps onto the ring below, gone over an open drop or with the ball.
#include "game/core/ball_shadow.h"

#include "engine/render/sprite_renderer.h"
#include "tests/support/ring_scene_fixture.h"

namespace {

using testsupport::PieceKind;
using Velt::Core::BallShadow;

// Builds the shadow by hand and wires it to a ball and the fixture's tower, then steps frames and
// reads the result back from its sprite and PieceBelow(). Gravity is switched off on each ball, so
// its height changes only when a test moves it.
class BallShadowTest : public testsupport::RingSceneTest {
 protected:
  BallShadow* MakeShadow(Velt::Core::Ball* ball) {
    engine::SceneObject* object = engine::CreateObject("BallShadow");
    // A quarter turn about X lays the upright sprite flat, facing along the vertical.
    object->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    object->AddComponent<engine::SpriteRenderer>();
    auto* shadow = object->AddComponent<BallShadow>();
    shadow->_ball = ball;
    shadow->_tower = tower;
    return shadow;
  }
  static engine::SpriteRenderer* Blob(BallShadow* shadow) { return shadow->GetComponent<engine::SpriteRenderer>(); }
};

TEST_F(BallShadowTest, LiesOnThePieceTheBallWillLandOn) {
  struct Case {
    const char* name;
    float upperYaw;  // the upper ring's piece; 90 is under the ball's line
    float lowerYaw;  // the lower ring's piece
    int ring;        // which ring it lies on: 0 upper, 1 lower, -1 none
  };
  // A piece spans 15 degrees either side of its yaw, so one at 90 covers 75 to 105 and holds the
  // ball's line, while those at 200 and 300 cover 185 to 215 and 285 to 315 and miss it.
  const Case cases[] = {
      {"over a piece", 90.0f, 90.0f, 0}, {"over a gap", 200.0f, 90.0f, 1}, {"over an open drop", 200.0f, 300.0f, -1}};
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Velt::Core::Ball* ball = MakeBall(3.0f);
    ball->_rb->SetUseGravity(false);
    const std::string name = std::to_string(index++);
    Velt::Core::GroundSet* upper = MakeRing("U" + name, 0.0f, {{PieceKind::Safe, c.upperYaw}});
    // A danger piece, so the gap case also shows that the shadow falls on glass.
    Velt::Core::GroundSet* lower = MakeRing("L" + name, -3.0f, {{PieceKind::Danger, c.lowerYaw}});
    BallShadow* shadow = MakeShadow(ball);
    Frames(2, kStep);
    engine::SceneObject* rings[] = {&upper->Owner(), &lower->Owner()};
    if (c.ring < 0) {
      EXPECT_EQ(shadow->PieceBelow(), nullptr);
      EXPECT_FALSE(Blob(shadow)->IsVisible());
    } else {
      EXPECT_EQ(shadow->PieceBelow(), rings[c.ring]->Child(0));
      EXPECT_TRUE(Blob(shadow)->IsVisible());
      const engine::Vec3 at = shadow->GetTransform().Position();
      EXPECT_NEAR(at.y, rings[c.ring]->GetTransform().Position().y + 0.2f, 0.02f) << "on the top face";
      EXPECT_NEAR(at.z, kBallZ, 1e-4f) << "straight below the ball";
    }
    // Every case builds at the same spot, so rings left behind could catch the next case's shadow.
    for (engine::SceneObject* o : {&ball->Owner(), rings[0], rings[1], &shadow->Owner()}) engine::Destroy(o);
    Frames(1, kStep);
  }
}

TEST_F(BallShadowTest, DarkensAsTheBallComesDownAndGoesWithTheBall) {
  Velt::Core::Ball* ball = MakeBall(4.0f);
  ball->_rb->SetUseGravity(false);
  MakeRing("Near", 0.0f, {{PieceKind::Safe, 90.0f}});
  BallShadow* shadow = MakeShadow(ball);
  Frames(2, kStep);
  const float far = Blob(shadow)->color.a;
  const float farSize = Blob(shadow)->size.x;
  // The centre goes from 3.8 above the top face at 0.2 to 0.4 above it.
  ball->GetTransform().SetPosition({0.0f, 0.6f, kBallZ});
  Frames(1, kStep);
  EXPECT_GT(Blob(shadow)->color.a, far);
  EXPECT_GT(Blob(shadow)->size.x, farSize);
  EXPECT_LE(Blob(shadow)->color.a, shadow->_darkness);

  // Ball and ring both stay in place, so only the disabled renderer can account for the blob
  // going.
  ball->_renderer->SetEnabled(false);  // as at death
  Frames(1, kStep);
  EXPECT_FALSE(Blob(shadow)->IsVisible());
}

}  // namespace
