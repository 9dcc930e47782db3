// Colliders under a ColliderGroup: one compound for the whole tower, with
// the same contacts and triggers as the loose pieces, following children
// that move inside the group or leave it.
#include "engine/physics/collider_group.h"

#include <cmath>

#include "tests/support/physics_fixture.h"

namespace physicstest {
namespace {

// Hull of a 30-degree ring sector starting at angle 0, as the tower's pieces.
std::vector<Vec3> SectorPoints() {
  std::vector<Vec3> points;
  for (float degrees : {0.0f, 30.0f}) {
    const float a = glm::radians(degrees);
    for (float r : {1.0f, 2.5f})
      for (float y : {-0.2f, 0.2f}) points.push_back({r * std::cos(a), y, r * std::sin(a)});
  }
  return points;
}

// Sets the ball's velocity upward on every landing, as the game's ball does.
class Bouncer : public engine::Component {
 protected:
  void OnContactBegin(const engine::Contact& contact) override {
    if (!contact.points.empty() && contact.points.front().normal.y > 0.5f)
      GetComponent<engine::RigidBody>()->SetVelocity({0.0f, 6.0f, 0.0f});
  }
};

struct Journal {
  std::vector<std::string> events;           // "<receiver>:<kind>:<other>"
  std::vector<engine::ContactPoint> points;  // the first point of each begin, at the ball
  Vec3 ballEnd{0.0f};
};

// Six rings of ten pieces (two gaps each, turned by the row) with a ring
// trigger each, turning 1.8 degrees a step under a bouncing ball for 600
// steps: the ball lands, falls through gaps, enters triggers.
Journal PlayTower(bool grouped) {
  Journal journal;
  engine::LogSetStderr(false);
  engine::Runtime runtime;
  SceneObject* tower = runtime.CreateObject("Tower");
  if (grouped) tower->AddComponent<engine::ColliderGroup>();
  for (int row = 0; row < 6; ++row) {
    SceneObject* ring = runtime.CreateObject("Ring" + std::to_string(row), tower);
    ring->GetTransform().SetLocalPosition({0, -3.0f * static_cast<float>(row), 0});
    ring->GetTransform().SetLocalEulerAngles({0, 50.0f * static_cast<float>(row), 0});
    auto* trigger = ring->AddComponent<engine::BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetSize({5, 0.6f, 5});
    trigger->SetCenter({0, 0.5f, 0});
    for (int sector = 2; sector < 12; ++sector) {
      SceneObject* piece = runtime.CreateObject("Piece" + std::to_string(row) + "." + std::to_string(sector), ring);
      piece->GetTransform().SetLocalEulerAngles({0, -30.0f * static_cast<float>(sector), 0});
      piece->AddComponent<engine::MeshCollider>()->SetPoints(SectorPoints());
    }
  }
  SceneObject* ball = runtime.CreateObject("Ball");
  ball->GetTransform().SetPosition({1.75f, 2, 0});
  ball->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
  auto* body = ball->AddComponent<engine::RigidBody>();
  body->SetFreezePosition({true, false, true});
  body->SetFreezeRotation({true, true, true});
  ball->AddComponent<Bouncer>();
  auto* recorder = ball->AddComponent<ContactRecorder>();
  recorder->journal = &journal.events;
  for (int s = 0; s < 600; ++s) {
    tower->GetTransform().SetLocalEulerAngles({0, 1.8f * static_cast<float>(s), 0});
    runtime.Step(0.02f);
  }
  for (const Received& r : recorder->received)
    if (r.kind == "begin") journal.points.push_back(r.points.front());
  journal.ballEnd = ball->GetTransform().Position();
  return journal;
}

TEST(PhysicsColliderGroupTest, TurningTowerReportsTheSameContactsAndTriggersAsLoosePieces) {
  const Journal loose = PlayTower(false);
  const Journal grouped = PlayTower(true);
  ASSERT_GT(loose.points.size(), 3u) << "the ball should land several times";
  ASSERT_NE(std::find_if(loose.events.begin(), loose.events.end(),
                         [](const std::string& e) { return e.find(":trigger:Ring") != std::string::npos; }),
            loose.events.end())
      << "the ball should enter ring triggers";
  EXPECT_EQ(grouped.events, loose.events);
  ASSERT_EQ(grouped.points.size(), loose.points.size());
  for (size_t i = 0; i < loose.points.size(); ++i) {
    EXPECT_NEAR(glm::distance(grouped.points[i].point, loose.points[i].point), 0.0f, 1e-4f) << "landing " << i;
    EXPECT_NEAR(glm::distance(grouped.points[i].normal, loose.points[i].normal), 0.0f, 1e-4f) << "landing " << i;
  }
  EXPECT_NEAR(grouped.ballEnd.y, loose.ballEnd.y, 1e-3f);
  engine::LogSetStderr(true);
}

class PhysicsColliderGroupSceneTest : public PhysicsTest {
 protected:
  SceneObject* MakeGroupedTower() {
    SceneObject* tower = runtime.CreateObject("Tower");
    tower->AddComponent<engine::ColliderGroup>();
    return tower;
  }
};

TEST_F(PhysicsColliderGroupSceneTest, ChildMovedInsideTheGroupIsHitWhereItNowIs) {
  SceneObject* tower = MakeGroupedTower();
  SceneObject* platform = MakeBox("Platform", {2, 0, 0}, {1, 0.2f, 1}, tower);
  SceneObject* ball = MakeBall("Ball", {-2, 1, 0});
  ContactRecorder* atBall = Record(ball);
  Frames(5, kStep);
  ASSERT_EQ(World().GroupedColliderCount(), 1u);
  ASSERT_EQ(atBall->Count("begin"), 0u);
  // Code moves the platform under the falling ball, inside the turned group.
  tower->GetTransform().SetLocalEulerAngles({0, 180, 0});
  platform->GetTransform().SetLocalPosition({2, -1, 0});  // at (-2, -1, 0) in the world
  Frames(75, kStep);
  EXPECT_NEAR(ball->GetTransform().Position().y, -1.0f + 0.1f + 0.5f, 0.02f);
  EXPECT_EQ(atBall->Count("begin"), 1u);
}

// Leaving moves the group's last child into the freed place; the next one
// to leave must still take out its own shape, wherever it was moved.
TEST_F(PhysicsColliderGroupSceneTest, ChildrenLeavingInAnyOrderTakeOutTheirOwnShapes) {
  SceneObject* tower = MakeGroupedTower();
  std::vector<SceneObject*> platforms;
  for (int i = 0; i < 4; ++i)
    platforms.push_back(
        MakeBox("Platform" + std::to_string(i), {3.0f * static_cast<float>(i), 0, 0}, {1, 0.2f, 1}, tower));
  Frames(1, kStep);
  runtime.DestroyImmediate(platforms[0]);  // the last moves into its place
  runtime.DestroyImmediate(platforms[3]);  // from there
  ASSERT_EQ(World().GroupedColliderCount(), 2u);
  std::vector<SceneObject*> balls;
  for (int i = 0; i < 4; ++i)
    balls.push_back(MakeBall("Ball" + std::to_string(i), {3.0f * static_cast<float>(i), 1, 0}));
  Frames(50, kStep);
  const bool standing[] = {false, true, true, false};
  for (int i = 0; i < 4; ++i) {
    const float y = balls[static_cast<size_t>(i)]->GetTransform().Position().y;
    if (standing[i]) EXPECT_NEAR(y, 0.6f, 0.02f) << "ball over platform " << i;
    else EXPECT_LT(y, 0.0f) << "ball over removed platform " << i;
  }
}

TEST_F(PhysicsColliderGroupSceneTest, ChildTakenOutOfTheGroupNoLongerTurnsWithIt) {
  SceneObject* tower = MakeGroupedTower();
  SceneObject* platform = MakeBox("Platform", {2, 0, 0}, {1, 0.2f, 1}, tower);
  SceneObject* ball = MakeBall("Ball", {2, 1, 0});
  ContactRecorder* atBall = Record(ball);
  Frames(50, kStep);
  ASSERT_NEAR(ball->GetTransform().Position().y, 0.6f, 0.02f);
  platform->SetParent(nullptr, true);
  tower->GetTransform().SetLocalEulerAngles({0, 90, 0});
  Frames(50, kStep);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.6f, 0.02f) << "the platform stayed where it was";
  EXPECT_EQ(atBall->Count("end"), 0u);
  EXPECT_EQ(World().GroupedColliderCount(), 0u);
  EXPECT_EQ(World().StandaloneColliderCount(), 1u);
}

TEST_F(PhysicsColliderGroupSceneTest, BodyAddedToAGroupedPieceThrowsItAndDisabledGroupLetsColliderStandAlone) {
  SceneObject* tower = MakeGroupedTower();
  SceneObject* thrown = MakeBox("Thrown", {2, 0, 0}, {1, 0.2f, 1}, tower);
  MakeBox("Kept", {-2, 0, 0}, {1, 0.2f, 1}, tower);
  SceneObject* ball = MakeBall("Ball", {-2, 1, 0});
  Frames(50, kStep);
  ASSERT_EQ(World().GroupedColliderCount(), 2u);
  // A ring breaking: its piece leaves the tower and gets a body of its own.
  thrown->SetParent(nullptr, true);
  thrown->AddComponent<engine::RigidBody>();
  Frames(25, kStep);
  EXPECT_LT(thrown->GetTransform().Position().y, -0.5f);
  EXPECT_EQ(World().GroupedColliderCount(), 1u);
  // Without the group the kept piece stands alone, still under the ball.
  tower->GetComponent<engine::ColliderGroup>()->SetEnabled(false);
  EXPECT_EQ(World().GroupedColliderCount(), 0u);
  EXPECT_EQ(World().StandaloneColliderCount(), 1u);
  tower->GetTransform().SetLocalEulerAngles({0, 10, 0});
  Frames(25, kStep);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.6f, 0.02f);
  // Destroying the tower takes its colliders out of the world.
  tower->GetComponent<engine::ColliderGroup>()->SetEnabled(true);
  EXPECT_EQ(World().GroupedColliderCount(), 1u);
  engine::Destroy(tower);
  Frames(30, kStep);
  EXPECT_EQ(World().GroupedColliderCount(), 0u);
  EXPECT_LT(ball->GetTransform().Position().y, 0.0f);
}

}  // namespace
}  // namespace physicstest
