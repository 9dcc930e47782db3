// Colliders without a body: scenery that follows its scene objects.
#include <cmath>

#include "engine/physics/mesh_collider.h"
#include "tests/support/physics_fixture.h"

namespace physicstest {
namespace {

class PhysicsSceneryTest : public PhysicsTest {};

TEST_F(PhysicsSceneryTest, ChildColliderTurnsWithItsParentAndDropsWhatRestsOnIt) {
  SceneObject* tower = runtime.CreateObject("Tower");
  SceneObject* platform = MakeBox("Platform", {2, 0, 0}, {1, 0.2f, 1}, tower);
  SceneObject* ball = MakeBall("Ball", {2, 1, 0});
  ContactRecorder* atBall = Record(ball);
  Frames(50, kStep);
  ASSERT_NEAR(ball->GetTransform().Position().y, 0.6f, 0.02f);
  ASSERT_EQ(atBall->Count("begin"), 1u);

  // A slight turn keeps the platform under the ball.
  tower->GetTransform().SetLocalEulerAngles({0, 10, 0});
  Frames(25, kStep);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.6f, 0.02f);

  // A quarter turn moves the platform to (0, 0, -2): the ball falls.
  tower->GetTransform().SetLocalEulerAngles({0, 90, 0});
  Frames(50, kStep);
  EXPECT_LT(ball->GetTransform().Position().y, -2.0f);
  EXPECT_EQ(atBall->Count("end"), 1u);

  // And the platform is really where the turn put it: a ball dropped there lands.
  const Vec3 turnedTo = platform->GetTransform().Position();
  SceneObject* second = MakeBall("Second", turnedTo + Vec3(0, 1, 0));
  Frames(50, kStep);
  EXPECT_NEAR(second->GetTransform().Position().y, 0.6f, 0.02f);
}

TEST_F(PhysicsSceneryTest, ColliderTakesItsObjectsScaleAndCentre) {
  SceneObject* stand = runtime.CreateObject("Stand");
  stand->GetTransform().SetLocalScale({2, 2, 2});
  SceneObject* box = MakeBox("Box", {0, 0, 0}, {1, 1, 1}, stand);       // 2 wide, top at 1
  box->GetComponent<engine::BoxCollider>()->SetCenter({0, -0.25f, 0});  // moved down by 0.5 world units
  SceneObject* ball = MakeBall("Ball", {0, 2, 0});
  Frames(75, kStep);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f + 0.5f, 0.02f);
}

// Hulls made from equal point lists share the points; each keeps its own
// scale, also when one is rescaled after both were made.
TEST_F(PhysicsSceneryTest, HullsOfTheSamePointsKeepTheirOwnScale) {
  const std::vector<Vec3> slab = {{-1, -0.25f, -1}, {1, -0.25f, -1}, {-1, -0.25f, 1}, {1, -0.25f, 1},
                                  {-1, 0.25f, -1},  {1, 0.25f, -1},  {-1, 0.25f, 1},  {1, 0.25f, 1}};
  auto makeSlab = [&](const std::string& name, float x) {
    SceneObject* o = runtime.CreateObject(name);
    o->GetTransform().SetLocalPosition({x, 0, 0});
    o->AddComponent<engine::MeshCollider>()->SetPoints(slab);
    return o;
  };
  makeSlab("Plain", 0.0f);
  SceneObject* grown = makeSlab("Grown", 5.0f);
  Frames(1, kStep);
  grown->GetTransform().SetLocalScale({1, 4, 1});  // top at 1 instead of 0.25
  SceneObject* onPlain = MakeBall("OnPlain", {0, 2, 0});
  SceneObject* onGrown = MakeBall("OnGrown", {5, 3, 0});
  Frames(100, kStep);
  EXPECT_NEAR(onPlain->GetTransform().Position().y, 0.25f + 0.5f, 0.02f);
  EXPECT_NEAR(onGrown->GetTransform().Position().y, 1.0f + 0.5f, 0.02f);
}

// Two hulls from one authored list with a point that is no number: each
// is made without it, and each says so.
TEST_F(PhysicsSceneryTest, HullsLeaveOutPointsThatAreNotNumbersAndSaySo) {
  const float nan = std::nanf("");
  const std::vector<Vec3> points = {{-1, -0.25f, -1}, {1, -0.25f, -1}, {nan, 0, 0},   {-1, 0.25f, 1},
                                    {1, 0.25f, 1},    {-1, 0.25f, -1}, {1, 0.25f, -1}};
  for (const char* name : {"First", "Second"})
    runtime.CreateObject(name)->AddComponent<engine::MeshCollider>()->SetPoints(points);
  SceneObject* ball = MakeBall("Ball", {0, 2, 0});
  Frames(100, kStep);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.75f, 0.02f);
  EXPECT_TRUE(log.Contains("MeshCollider on 'First': 1 points are not finite numbers and were left out"));
  EXPECT_TRUE(log.Contains("MeshCollider on 'Second': 1 points are not finite numbers and were left out"));
}

TEST_F(PhysicsSceneryTest, DestroyedSceneryLeavesTheWorldAndRestingBallsFall) {
  SceneObject* box = MakeBox("Box", {0, 0, 0}, {4, 1, 4});
  SceneObject* ball = MakeBall("Ball", {0, 1, 0});
  ContactRecorder* atBall = Record(ball);
  Frames(10, kStep);
  engine::Destroy(box);
  Frames(30, kStep);
  EXPECT_EQ(World().StandaloneColliderCount(), 0u);
  EXPECT_LT(ball->GetTransform().Position().y, 0.0f);
  const Received* end = atBall->First("end");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->other, "<gone>");
}

}  // namespace
}  // namespace physicstest
