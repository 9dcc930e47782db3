// Contact begin/end and trigger events: what each side receives, when, in
// which order, and that handlers may destroy objects.
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/physics_fixture.h"

namespace physicstest {
namespace {

using engine::RigidBody;

class PhysicsContactTest : public PhysicsTest {};

// Sets the body's velocity straight up whenever a contact begins, as the
// game's ball does on landing.
class ContactBouncer : public engine::Component {
 public:
  float speed = 5.0f;

 protected:
  void OnContactBegin(const engine::Contact&) override { GetComponent<RigidBody>()->SetVelocity({0.0f, speed, 0.0f}); }
};

TEST_F(PhysicsContactTest, SphereLandingOnBoxGetsNormalsPointingAtEachSide) {
  SceneObject* box = MakeBox("Box", {0, 0, 0}, {4, 1, 4});
  SceneObject* ball = MakeBall("Ball", {0.3f, 2.0f, -0.2f});
  ContactRecorder* atBall = Record(ball);
  ContactRecorder* atBox = Record(box);

  ASSERT_TRUE(FramesUntil([&] { return atBall->Count("begin") > 0; }, 500, kStep));

  const Received& ballSide = *atBall->First("begin");
  EXPECT_EQ(ballSide.other, "Box");
  ASSERT_FALSE(ballSide.points.empty());
  EXPECT_NEAR(ballSide.points[0].normal.y, 1.0f, 1e-3f);  // from the box's top toward the ball
  EXPECT_NEAR(ballSide.points[0].point.y, 0.5f, 0.02f);   // on the surface it hit
  EXPECT_NEAR(ballSide.points[0].point.x, 0.3f, 0.02f);

  ASSERT_EQ(atBox->Count("begin"), 1u);
  const Received& boxSide = *atBox->First("begin");
  EXPECT_EQ(boxSide.other, "Ball");
  ASSERT_FALSE(boxSide.points.empty());
  EXPECT_NEAR(boxSide.points[0].normal.y, -1.0f, 1e-3f);
  // The ball's lowest point, which has sunk in by up to one step's fall.
  EXPECT_NEAR(boxSide.points[0].point.y, 0.5f, 0.1f);

  // Resting contact does not flicker.
  Frames(100, kStep);
  EXPECT_EQ(atBall->Count("begin"), 1u);
  EXPECT_EQ(atBall->Count("end"), 0u);
  EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.02f);
}

TEST_F(PhysicsContactTest, UpwardVelocityOnContactLiftsTheBallAndEndsTheContact) {
  MakeBox("Box", {0, 0, 0}, {4, 1, 4});
  SceneObject* ball = MakeBall("Ball", {0, 2, 0});
  ball->AddComponent<ContactBouncer>();
  ContactRecorder* atBall = Record(ball);

  ASSERT_TRUE(FramesUntil([&] { return atBall->Count("end") > 0; }, 500, kStep));
  EXPECT_EQ(atBall->Count("begin"), 1u);
  EXPECT_GT(ball->GetComponent<RigidBody>()->Velocity().y, 0.0f);
  EXPECT_GT(ball->GetTransform().Position().y, 1.0f);
}

TEST_F(PhysicsContactTest, BounceLoopStaysStableOverManyBounces) {
  MakeBox("Box", {0, 0, 0}, {4, 1, 4});
  SceneObject* ball = MakeBall("Ball", {0, 2, 0});
  ball->AddComponent<ContactBouncer>();
  ContactRecorder* atBall = Record(ball);

  // Peak of each hop: v^2 / 2g = 1.27 above the resting height of 1, less
  // how far the ball has sunk in when the landing is seen.
  std::vector<float> peaks;  // the first is the height it was dropped from
  float previousY = 0.0f, previousRise = 0.0f;
  for (int i = 0; i < 1500; ++i) {
    Frames(1, kStep);
    const float y = ball->GetTransform().Position().y;
    const float rise = y - previousY;
    if (previousRise > 0.0f && rise <= 0.0f) peaks.push_back(previousY);
    previousY = y;
    previousRise = rise;
  }
  ASSERT_GE(peaks.size(), 20u);
  for (size_t i = 1; i < peaks.size(); ++i) EXPECT_NEAR(peaks[i], 2.2f, 0.08f) << "hop " << i;
  // It settles rather than gaining or losing height hop by hop.
  EXPECT_NEAR(peaks.back(), peaks[peaks.size() - 10], 0.01f);
  // Every landing begins once and ends once.
  const size_t begins = atBall->Count("begin"), ends = atBall->Count("end");
  EXPECT_GE(begins, peaks.size() - 1);
  EXPECT_LE(begins - ends, 1u);
  EXPECT_NEAR(ball->GetTransform().Position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(ball->GetTransform().Position().z, 0.0f, 1e-4f);
}

TEST_F(PhysicsContactTest, TriggerReportsEnterOnceToBothSidesAndPushesNothing) {
  SceneObject* volume = MakeBox("Volume", {0, 0, 0}, {2, 2, 2});
  volume->GetComponent<engine::BoxCollider>()->SetTrigger(true);
  SceneObject* ball = MakeBall("Ball", {0, 3, 0});
  ContactRecorder* atVolume = Record(volume);
  ContactRecorder* atBall = Record(ball);

  ASSERT_TRUE(FramesUntil([&] { return ball->GetTransform().Position().y < -3.0f; }, 500, kStep));
  ASSERT_EQ(atVolume->received.size(), 1u);
  EXPECT_EQ(atVolume->received[0].kind, "trigger");
  EXPECT_EQ(atVolume->received[0].other, "Ball");
  ASSERT_EQ(atBall->received.size(), 1u);
  EXPECT_EQ(atBall->received[0].kind, "trigger");
  EXPECT_EQ(atBall->received[0].other, "Volume");
}

// Two triggers pass through each other without a word: the world does not
// even test such a pair. The ball itself still meets the zone.
TEST_F(PhysicsContactTest, TriggerRidingABodyPassesAnotherTriggerUnheard) {
  SceneObject* zone = MakeBox("Zone", {0, 0, 0}, {4, 1, 4});
  zone->GetComponent<engine::BoxCollider>()->SetTrigger(true);
  SceneObject* ball = MakeBall("Ball", {0, 3, 0});
  SceneObject* sensor = MakeBox("Sensor", {0, 0, 0}, {2, 2, 2}, ball);
  sensor->GetComponent<engine::BoxCollider>()->SetTrigger(true);
  ContactRecorder* atZone = Record(zone);
  ContactRecorder* atSensor = Record(sensor);

  ASSERT_TRUE(FramesUntil([&] { return ball->GetTransform().Position().y < -3.0f; }, 500, kStep));
  ASSERT_EQ(atZone->received.size(), 1u);
  EXPECT_EQ(atZone->received[0].other, "Ball");
  for (const Received& r : atSensor->received) EXPECT_NE(r.other, "Zone");
}

// Notes "<object>:enter:<other>" and "<object>:exit:<other>".
class TriggerJournal : public engine::Component {
 public:
  std::vector<std::string>* journal = nullptr;

 protected:
  void OnTriggerEnter(const engine::TriggerContact& c) override { Note("enter", c); }
  void OnTriggerExit(const engine::TriggerContact& c) override { Note("exit", c); }

 private:
  void Note(const char* kind, const engine::TriggerContact& c) {
    journal->push_back(Owner().Name() + ":" + kind + ":" + (c.other ? c.other->Name() : "<gone>"));
  }
};

// A floating probe jumps by hand from one trigger box straight into the
// next, leaving the first in the same tick, and out again; a third box is
// switched off while the probe is in it.
TEST_F(PhysicsContactTest, TriggersReportTheExitAfterTheEnterOfTheNextAndWhenSwitchedOff) {
  std::vector<std::string> journal;
  auto makeZone = [&](const std::string& name, float x) {
    SceneObject* zone = MakeBox(name, {x, 0, 0}, {2, 2, 2});
    zone->GetComponent<engine::BoxCollider>()->SetTrigger(true);
    zone->AddComponent<TriggerJournal>()->journal = &journal;
    return zone;
  };
  makeZone("A", 0.0f);
  makeZone("B", 2.0f);
  SceneObject* c = makeZone("C", 10.0f);
  SceneObject* probe = MakeBall("Probe", {0, 10, 0}, 0.2f);
  probe->GetComponent<RigidBody>()->SetUseGravity(false);

  for (float x : {0.0f, 2.0f, 5.0f}) {
    probe->GetTransform().SetPosition({x, 0, 0});
    Frames(2, kStep);
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"A:enter:Probe", "B:enter:Probe", "A:exit:Probe", "B:exit:Probe"}));

  journal.clear();
  probe->GetTransform().SetPosition({10, 0, 0});
  Frames(2, kStep);
  c->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  Frames(2, kStep);
  EXPECT_EQ(journal, (std::vector<std::string>{"C:enter:Probe", "C:exit:Probe"}));
}

// A fully bouncy ball meets the box and leaves it again inside one fixed
// step cut into several ticks: both events must still arrive, in order.
TEST_F(PhysicsContactTest, ContactThatBeginsAndEndsWithinOneStepIsReported) {
  World().SetSubsteps(4);
  MakeBox("Box", {0, 0, 0}, {4, 1, 4});
  SceneObject* ball = MakeBall("Ball", {0, 4, 0});
  ball->GetComponent<RigidBody>()->SetBounciness(1.0f);
  std::vector<std::string> journal;
  Record(ball, &journal);

  ASSERT_TRUE(FramesUntil([&] { return !journal.empty(); }, 500, kStep));
  EXPECT_EQ(journal, (std::vector<std::string>{"Ball:begin:Box", "Ball:end:Box"}));  // from the same step
  Frames(5, kStep);
  EXPECT_GT(ball->GetComponent<RigidBody>()->Velocity().y, 5.0f);  // it bounced, it did not stick
}

// Destroys an object at once from inside its contact handler.
class DestroyOnContact : public engine::Component {
 public:
  engine::Ref<SceneObject> victim;

 protected:
  void OnContactBegin(const engine::Contact&) override {
    if (victim) engine::Runtime::Current().DestroyImmediate(victim.Get());
  }
};

struct DestroyCase {
  const char* name;
  bool destroySelf;  // the ball destroys itself, or the box it landed on
};

class PhysicsDestroyInHandlerTest : public PhysicsTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(PhysicsDestroyInHandlerTest, IsSafeAndTheSurvivorStillHears) {
  SceneObject* ball = MakeBall("Ball", {0, 2, 0});
  SceneObject* box = MakeBox("Box", {0, 0, 0}, {4, 1, 4});
  SceneObject* other = MakeBall("Other", {1.2f, 2, 0});  // lands on the box too, at the same time
  auto* destroyer = ball->AddComponent<DestroyOnContact>();
  destroyer->victim = GetParam().destroySelf ? ball : box;
  ContactRecorder* atBox = Record(box);
  ContactRecorder* atOther = Record(other);
  engine::Ref<SceneObject> ballRef = ball, boxRef = box, victim = destroyer->victim;

  ASSERT_TRUE(FramesUntil([&] { return !victim; }, 500, kStep));
  Frames(50, kStep);

  if (GetParam().destroySelf) {
    EXPECT_FALSE(ballRef);
    ASSERT_TRUE(boxRef);
    EXPECT_EQ(atBox->First("begin")->other, "<gone>");             // the ball went before the box heard
    EXPECT_NEAR(other->GetTransform().Position().y, 1.0f, 0.02f);  // still rests on the box
  } else {
    EXPECT_FALSE(boxRef);
    EXPECT_TRUE(ballRef);
    EXPECT_LT(other->GetTransform().Position().y, -1.0f);  // the box it stood on is gone
    EXPECT_EQ(atOther->Count("end"), atOther->Count("begin"));
  }
  EXPECT_EQ(World().BodyCount(), GetParam().destroySelf ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Victims, PhysicsDestroyInHandlerTest,
                         ::testing::Values(DestroyCase{"itself", true}, DestroyCase{"what_it_hit", false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Five balls land on one box in the same step; a handler order that
// followed pointer values could differ between the two runs.
TEST_F(PhysicsContactTest, DeliveryOrderRepeatsAcrossIdenticalRuns) {
  auto run = [&] {
    std::vector<std::string> journal;
    std::vector<SceneObject*> made;
    // Padding objects shift where the allocator puts the next run's objects.
    for (int i = 0; i < 3; ++i) made.push_back(runtime.CreateObject("Padding"));
    for (int i = 4; i >= 0; --i) {
      SceneObject* ball = MakeBall("Ball" + std::to_string(i), {1.1f * static_cast<float>(i) - 2.2f, 2, 0});
      ball->AddComponent<ContactBouncer>()->speed = 2.0f + static_cast<float>(i);
      Record(ball, &journal);
      made.push_back(ball);
    }
    SceneObject* box = MakeBox("Box", {0, 0, 0}, {8, 1, 2});
    Record(box, &journal);
    made.push_back(box);
    Frames(150, kStep);
    for (SceneObject* o : made) runtime.DestroyImmediate(o);
    Frames(1, kStep);
    return journal;
  };
  const std::vector<std::string> first = run();
  const std::vector<std::string> second = run();
  ASSERT_GE(first.size(), 20u);
  EXPECT_EQ(first, second);
  // Within a step the balls are heard in creation order, each pair's lower side first.
  EXPECT_EQ(first[0], "Ball4:begin:Box");
  EXPECT_EQ(first[1], "Box:begin:Ball4");
  EXPECT_EQ(first[2], "Ball3:begin:Box");
}

}  // namespace
}  // namespace physicstest
