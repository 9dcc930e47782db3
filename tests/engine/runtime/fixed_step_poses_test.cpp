// Objects moved on fixed steps are drawn between their last two step poses:
// a mover that slides one unit along x every 0.02 s step, seen by frames of
// 0.005 s (four frames a step), and a falling rigid body.
#include "engine/runtime/fixed_step_poses.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/runtime_fixture.h"

namespace {

using engine::DrawnFrame;
using engine::Vec3;

class StepSlider : public engine::Component {
 public:
  // One unit a step makes x equal to the number of steps run, so positions can be compared
  // directly with game time divided by 0.02.
  void OnPhysicsStep() override { GetTransform().Translate({1.0f, 0.0f, 0.0f}); }
  static void Describe(engine::TypeBuilder<StepSlider>&) {}
};
ENGINE_REGISTER_COMPONENT(StepSlider)

constexpr float kQuarterStep = 0.005f;

class FixedStepPosesTest : public testsupport::RuntimeTest {
 protected:
  FixedStepPosesTest() {
    slider = engine::CreateObject("Slider");
    slider->AddComponent<StepSlider>();
    // Only the slider is tracked; the child is left out on purpose of the checks that it is drawn
    // along with its parent. A rigid body needs no such call.
    runtime.Poses().Track(*slider);
    child = engine::CreateObject("Glow", slider);
    child->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  }

  // The drawn position, which may differ from the one the transform reports.
  float DrawnX(const engine::SceneObject& o) const { return DrawnFrame::Now().Position(o).x; }

  engine::SceneObject* slider = nullptr;
  engine::SceneObject* child = nullptr;
};

TEST_F(FixedStepPosesTest, AFrameDrawsTheStepsOneStepBehindGameTimeAndTheTransformKeepsTheStepPose) {
  Frames(4, kQuarterStep);  // the first step, at 0.02 s
  ASSERT_FLOAT_EQ(slider->GetTransform().Position().x, 1.0f);
  for (int frame = 5; frame <= 16; ++frame) {
    Frames(1, kQuarterStep);
    // Game time counted in steps. At frame 6 it is 0.03 s, or 1.5 steps: the slider is drawn at
    // 0.5 while its transform stands at 1.
    const double steps = runtime.Time().gameTime / 0.02;
    SCOPED_TRACE(frame);
    EXPECT_NEAR(DrawnX(*slider), steps - 1.0, 1e-4) << "smooth in game time, one step behind";
    EXPECT_NEAR(DrawnX(*child), steps - 1.0, 1e-4) << "children are drawn with it";
    EXPECT_FLOAT_EQ(DrawnFrame::Now().Position(*child).y, 1.0f);
    // The small addend keeps a whole number of steps from being cut down by rounding: 1.9999999
    // would otherwise truncate to 1.
    EXPECT_FLOAT_EQ(slider->GetTransform().Position().x, static_cast<float>(static_cast<int>(steps + 1e-6)))
        << "game code reads the step pose";
  }
  // Column 3 of the matrix holds the translation, which must agree with the drawn position.
  const engine::Mat4 drawn = DrawnFrame::Now().LocalToWorld(*child);
  EXPECT_NEAR(drawn[3].x, DrawnX(*child), 1e-5f);
  EXPECT_NEAR(drawn[3].y, 1.0f, 1e-5f);
}

TEST_F(FixedStepPosesTest, AnObjectPlacedBetweenStepsIsDrawnWhereItIsAndBlendsOnFromThere) {
  struct Case {
    const char* why;
    bool placeFresh;  // else the tracked slider is teleported
  };
  for (const Case& c : {Case{"teleported by code", false}, Case{"made and tracked mid-run", true}}) {
    SCOPED_TRACE(c.why);
    // Both cases share one runtime and both moves land between steps: the first at 0.03 s (1.5
    // steps), the second at 0.075 s (3.75 steps).
    Frames(6, kQuarterStep);
    engine::SceneObject* o = slider;
    if (c.placeFresh) {
      o = engine::CreateObject("Fresh");
      o->AddComponent<StepSlider>();
    }
    // The position is set before Track, so a fresh object's record begins at 50 and not at the
    // origin.
    o->GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
    if (c.placeFresh) runtime.Poses().Track(*o);
    EXPECT_FLOAT_EQ(DrawnX(*o), 50.0f) << "no slide from where it was, or from the origin";
    // The loop below runs frames until this value changes, which happens when a fixed step has
    // run. The slider's transform is then at 51.
    const double lastStep = runtime.Time().fixedStepTime;
    while (runtime.Time().fixedStepTime == lastStep) Frames(1, kQuarterStep);
    // One step after the move: between 50 and 51 by the share of the step.
    const float share = runtime.Time().StepShare();
    EXPECT_NEAR(DrawnX(*o), 50.0f + share, 1e-4f);
    // One frame further is a quarter of a step, so the drawn x moves on by about 0.25.
    Frames(1, kQuarterStep);
    EXPECT_NEAR(DrawnX(*o), 50.0f + runtime.Time().StepShare(), 1e-4f);
  }
}

TEST_F(FixedStepPosesTest, BlendingOffOrUntrackedDrawsTheTransformAndTheRecordGoesOn) {
  Frames(6, kQuarterStep);
  // At 0.03 s the drawn x is 0.5 and the transform's is 1. They must differ here, or the equality
  // after switching blending off would prove nothing.
  ASSERT_NE(DrawnX(*slider), slider->GetTransform().Position().x);
  runtime.Poses().SetBlending(false);
  EXPECT_EQ(DrawnX(*slider), slider->GetTransform().Position().x);
  // Reaches 0.055 s, or 2.75 steps, with blending off. Once it is on again the slider must be
  // drawn at 1.75, which needs the step poses recorded meanwhile.
  Frames(5, kQuarterStep);
  runtime.Poses().SetBlending(true);
  EXPECT_NEAR(DrawnX(*slider), runtime.Time().gameTime / 0.02 - 1.0, 1e-4) << "recorded while off";

  runtime.Poses().Untrack(*slider);
  EXPECT_EQ(DrawnX(*slider), slider->GetTransform().Position().x);
  // The child was blended only through its parent, so it falls back to its own transform too.
  EXPECT_EQ(DrawnX(*child), child->GetTransform().Position().x);
  runtime.Poses().Track(*slider);
  runtime.Poses().Track(*slider);
  EXPECT_EQ(runtime.Poses().TrackedCount(), 1u) << "tracking twice is harmless";
  engine::Runtime::Current().DestroyImmediate(slider);
  // No Untrack after the destruction: the count is read after a frame long enough for one fixed
  // step.
  Frames(1, 0.02f);
  EXPECT_EQ(runtime.Poses().TrackedCount(), 0u) << "a destroyed object leaves by itself";
}

// A rigid body writes its pose after every step: it is tracked while it is
// in the world and drawn between its two last poses.
TEST_F(FixedStepPosesTest, AFallingBodyIsDrawnBetweenItsLastTwoStepPoses) {
  engine::SceneObject* ball = engine::CreateObject("Ball");
  ball->GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
  ball->AddComponent<engine::SphereCollider>();
  auto* body = ball->AddComponent<engine::RigidBody>();
  // Adding the rigid body was enough to have the object tracked.
  EXPECT_TRUE(runtime.Poses().Tracks(*ball));
  // Eight frames are 0.04 s, or two steps, so there are two different poses to blend before the
  // frame-by-frame comparison begins.
  Frames(8, kQuarterStep);
  float drawnBefore = DrawnFrame::Now().Position(*ball).y;
  for (int frame = 0; frame < 12; ++frame) {
    Frames(1, kQuarterStep);
    const float drawn = DrawnFrame::Now().Position(*ball).y;
    EXPECT_LT(drawn, drawnBefore) << "the drawn ball moves down every frame, frame " << frame;
    // The ball falls, so being drawn behind the physics means being drawn higher than the
    // transform.
    EXPECT_GT(drawn, ball->GetTransform().Position().y - 1e-6f) << "not ahead of the physics";
    drawnBefore = drawn;
  }
  // Disabling the body ends the tracking even though its object stays alive and active.
  body->SetEnabled(false);
  EXPECT_FALSE(runtime.Poses().Tracks(*ball));
}

}  // namespace
