// Rigid bodies: frozen axes, kinematic switching, impulses in the body's own
// axes, joining and leaving the world, editor fields and bad values.
#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/support/physics_fixture.h"

namespace physicstest {
namespace {

using engine::Quat;
using engine::RigidBody;

class PhysicsBodyTest : public PhysicsTest {
 protected:
  // A slope of 30 degrees about z, its top surface through the origin.
  SceneObject* MakeSlope() {
    SceneObject* slope = MakeBox("Slope", {0, 0, 0}, {8, 1, 8});
    slope->GetTransform().SetLocalEulerAngles({0, 0, 30});
    slope->GetTransform().SetPosition(slope->GetTransform().Up() * -0.5f);
    return slope;
  }
};

struct LockCase {
  const char* name;
  bool locked;
};

class PhysicsLockTest : public PhysicsBodyTest, public ::testing::WithParamInterface<LockCase> {};

// Landing on a slope pushes a free ball sideways and spins it; a ball locked
// to vertical motion, as the game's ball is, only goes up and down.
TEST_P(PhysicsLockTest, LockedBodyHitAtAnAngleNeitherSlidesNorTurns) {
  MakeSlope();
  SceneObject* ball = MakeBall("Ball", {0.2f, 2.0f, 0.1f});
  RigidBody* body = ball->GetComponent<RigidBody>();
  if (GetParam().locked) {
    body->SetVelocity({3.0f, -1.0f, 2.0f});  // the horizontal part is dropped by the lock
    body->SetFreezePosition({true, false, true});
    body->SetFreezeRotation({true, true, true});
  }
  Frames(100, kStep);

  const Vec3 p = ball->GetTransform().Position();
  const Quat q = ball->GetTransform().Rotation();
  if (GetParam().locked) {
    EXPECT_FLOAT_EQ(p.x, 0.2f);
    EXPECT_FLOAT_EQ(p.z, 0.1f);
    EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-6f);
    EXPECT_EQ(body->Velocity().x, 0.0f);
    EXPECT_EQ(body->AngularVelocity(), Vec3(0.0f));
  } else {
    EXPECT_GT(std::abs(p.x - 0.2f), 0.5f);
    EXPECT_GT(glm::length(body->AngularVelocity()), 1.0f);  // rolling down
  }
}

INSTANTIATE_TEST_SUITE_P(Locks, PhysicsLockTest, ::testing::Values(LockCase{"free", false}, LockCase{"locked", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsBodyTest, KinematicBodyHoldsStillFollowsItsObjectAndFallsAgainWhenDynamic) {
  SceneObject* ball = MakeBall("Ball", {0, 10, 0});
  RigidBody* body = ball->GetComponent<RigidBody>();
  Frames(25, kStep);
  ASSERT_LT(body->Velocity().y, -4.0f);

  body->SetKinematic(true);
  EXPECT_TRUE(body->IsKinematic());
  const float heldAt = ball->GetTransform().Position().y;
  body->AddImpulse({0, 100, 0});  // ignored
  Frames(50, kStep);
  EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, heldAt);

  // Code lifts it, as a revive does; then it falls from there from rest.
  ball->GetTransform().Translate({0, 5, 0});
  Frames(5, kStep);
  body->SetKinematic(false);
  EXPECT_EQ(body->Velocity(), Vec3(0.0f));
  Frames(1, kStep);
  EXPECT_NEAR(ball->GetTransform().Position().y, heldAt + 5.0f, 0.01f);
  EXPECT_NEAR(body->Velocity().y, -9.81f * kStep, 1e-3f);
}

TEST_F(PhysicsBodyTest, DynamicBodyMovedByCodeContinuesFromThere) {
  SceneObject* ball = MakeBall("Ball", {0, 0, 0});
  Frames(10, kStep);
  ball->GetTransform().SetPosition({3, 20, 0});
  Frames(1, kStep);
  EXPECT_NEAR(ball->GetTransform().Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(ball->GetTransform().Position().y, 20.0f, 0.1f);
}

// A piece of a turning ring: static under its turned parent, then cut loose
// and thrown the way the game breaks a ring.
TEST_F(PhysicsBodyTest, BodyAddedToADetachedChildIsThrownInItsOwnAxes) {
  SceneObject* tower = runtime.CreateObject("Tower");
  tower->GetTransform().SetLocalEulerAngles({0, 90, 0});
  SceneObject* piece = runtime.CreateObject("Piece", tower);
  piece->GetTransform().SetLocalPosition({0, 0, 2});
  piece->AddComponent<engine::MeshCollider>()->SetPoints({{-0.5f, -0.1f, -0.5f},
                                                          {0.5f, -0.1f, -0.5f},
                                                          {-0.5f, 0.1f, -0.5f},
                                                          {0.5f, 0.1f, -0.5f},
                                                          {-0.5f, -0.1f, 0.5f},
                                                          {0.5f, -0.1f, 0.5f},
                                                          {-0.5f, 0.1f, 0.5f},
                                                          {0.5f, 0.1f, 0.5f}});
  Frames(2, kStep);
  ASSERT_EQ(World().StandaloneColliderCount(), 1u);
  const Vec3 startAt = piece->GetTransform().Position();  // (2, 0, 0): turned with the tower

  piece->SetParent(nullptr, true);
  auto* body = piece->AddComponent<RigidBody>();
  body->AddRelativeImpulse({0, 0, 4});        // its own forward is the world's +x
  body->AddRelativeTorqueImpulse({0, 0, 1});  // about its own forward
  EXPECT_EQ(World().StandaloneColliderCount(), 0u);
  EXPECT_EQ(World().BodyCount(), 1u);
  EXPECT_NEAR(body->Velocity().x, 4.0f, 1e-4f);
  EXPECT_NEAR(body->Velocity().z, 0.0f, 1e-4f);
  const Vec3 spin = body->AngularVelocity();
  EXPECT_GT(std::abs(spin.x), 1.0f);
  EXPECT_NEAR(spin.y, 0.0f, 1e-4f);
  EXPECT_NEAR(spin.z, 0.0f, 1e-4f);

  Frames(25, kStep);
  const Vec3 now = piece->GetTransform().Position();
  EXPECT_NEAR(now.x - startAt.x, 2.0f, 0.05f);  // half a second at 4 units per second
  EXPECT_LT(now.y, startAt.y - 1.0f);           // and falling
}

TEST_F(PhysicsBodyTest, BodiesLeaveTheWorldWhileInactiveOrDisabledAndComeBack) {
  SceneObject* box = MakeBox("Box", {0, 0, 0}, {4, 1, 4});
  SceneObject* ball = MakeBall("Ball", {0, 1, 0});
  RigidBody* body = ball->GetComponent<RigidBody>();
  ContactRecorder* atBox = Record(box);
  Frames(10, kStep);
  ASSERT_EQ(atBox->Count("begin"), 1u);

  ball->SetActive(false);
  EXPECT_EQ(World().BodyCount(), 0u);
  EXPECT_EQ(World().StandaloneColliderCount(), 1u);  // the box
  Frames(2, kStep);
  EXPECT_EQ(atBox->Count("end"), 1u);  // the box hears the ball go
  ball->GetTransform().SetPosition({0, 5, 0});
  ball->SetActive(true);
  EXPECT_EQ(World().BodyCount(), 1u);
  Frames(25, kStep);
  EXPECT_LT(ball->GetTransform().Position().y, 5.0f - 1.0f);

  // Without its body the ball's collider is scenery: it hangs where it is.
  body->SetEnabled(false);
  EXPECT_EQ(World().StandaloneColliderCount(), 2u);
  const float hangsAt = ball->GetTransform().Position().y;
  Frames(25, kStep);
  EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, hangsAt);
  body->SetEnabled(true);
  EXPECT_EQ(World().StandaloneColliderCount(), 1u);
  Frames(5, kStep);
  EXPECT_LT(ball->GetTransform().Position().y, hangsAt);
}

TEST_F(PhysicsBodyTest, ResizingTheBodysObjectOrAChildWithItsColliderResizesTheShapeAtRest) {
  MakeBox("Floor", {0, -0.5f, 0}, {30, 1, 30});
  SceneObject* ball = MakeBall("Ball", {0, 0.5f, 0});
  SceneObject* holder = runtime.CreateObject("Holder");
  holder->GetTransform().SetPosition({5, 0.5f, 0});
  holder->AddComponent<RigidBody>();
  SceneObject* shape = runtime.CreateObject("Shape", holder);
  shape->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  Frames(50, kStep);  // both at rest: nothing moves them between steps

  ball->GetTransform().SetLocalScale({2, 2, 2});
  shape->GetTransform().SetLocalScale({3, 3, 3});
  Frames(100, kStep);
  EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.05f);
  EXPECT_NEAR(holder->GetTransform().Position().y, 1.5f, 0.05f);
}

// A shape that does not follow its object's scale rests where its authored
// size says, however the object is squashed or stretched.
TEST_F(PhysicsBodyTest, AShapeThatDoesNotFollowTheScaleKeepsItsSizeUnderAnyScale) {
  MakeBox("Floor", {0, -0.5f, 0}, {30, 1, 30});
  SceneObject* ball = MakeBall("Ball", {0, 0.5f, 0});
  ball->GetComponent<engine::SphereCollider>()->SetFollowScale(false);
  for (const Vec3& scale : {Vec3(1, 3, 1), Vec3(2, 0.3f, 2), Vec3(0.2f)}) {
    SCOPED_TRACE(scale.y);
    ball->GetTransform().SetLocalScale(scale);
    Frames(50, kStep);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.02f);
  }
}

TEST_F(PhysicsBodyTest, DebrisMeetsSceneryAndOtherBodiesButNeitherDebrisNorTriggers) {
  MakeBox("Floor", {0, -0.5f, 0}, {30, 1, 30});
  auto debris = [&](const std::string& name, const Vec3& at) {
    SceneObject* ball = MakeBall(name, at);
    ball->GetComponent<RigidBody>()->SetDebris(true);
    return ball;
  };
  // Two pieces of debris in one column: the upper falls through the lower.
  SceneObject* lower = debris("Lower", {0, 0.5f, 0});
  SceneObject* upper = debris("Upper", {0, 2.5f, 0});
  // Debris dropped on an ordinary body lands on it.
  MakeBall("Body", {5, 0.5f, 0});
  SceneObject* onBody = debris("OnBody", {5, 2.5f, 0});
  // Debris falls through a trigger volume unheard, and lands on the floor.
  SceneObject* volume = MakeBox("Volume", {-5, 3, 0}, {2, 2, 2});
  volume->GetComponent<engine::BoxCollider>()->SetTrigger(true);
  ContactRecorder* atVolume = Record(volume);
  SceneObject* throughVolume = debris("ThroughVolume", {-5, 6, 0});

  Frames(150, kStep);
  EXPECT_NEAR(lower->GetTransform().Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(upper->GetTransform().Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(onBody->GetTransform().Position().y, 1.5f, 0.1f);
  EXPECT_NEAR(throughVolume->GetTransform().Position().y, 0.5f, 0.05f);
  EXPECT_TRUE(atVolume->received.empty());
}

TEST_F(PhysicsBodyTest, ForcesImpulsesAndGravityFollowMass) {
  SceneObject* ball = MakeBall("Ball", {0, 0, 0});
  RigidBody* body = ball->GetComponent<RigidBody>();
  body->SetMass(2.0f);
  body->SetUseGravity(false);
  body->AddImpulse({2, 0, 0});
  EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-5f);
  body->AddForce({0, 0, 4});  // for one step: dv = F/m * dt
  Frames(1, kStep);
  EXPECT_NEAR(body->Velocity().z, 2.0f * kStep, 1e-5f);
  EXPECT_EQ(body->Velocity().y, 0.0f);

  World().SetGravity({0, 0, 0});
  body->SetUseGravity(true);
  Frames(10, kStep);
  EXPECT_EQ(body->Velocity().y, 0.0f);
  World().SetGravity({0, -20, 0});
  Frames(1, kStep);
  EXPECT_NEAR(body->Velocity().y, -20.0f * kStep, 1e-4f);
}

TEST_F(PhysicsBodyTest, DragSlowsByTheFactorItNames) {
  SceneObject* ball = MakeBall("Ball", {0, 0, 0});
  RigidBody* body = ball->GetComponent<RigidBody>();
  body->SetUseGravity(false);
  body->SetDrag(1.0f);
  body->SetVelocity({10, 0, 0});
  Frames(50, kStep);  // one second
  EXPECT_NEAR(body->Velocity().x, 10.0f / std::exp(1.0f), 0.05f);
}

TEST_F(PhysicsBodyTest, EditorFieldsComeFromTemplates) {
  const auto document = nlohmann::json::parse(R"({
    "name": "Ball",
    "components": [
      {"type": "RigidBody", "mass": 3, "useGravity": false, "isKinematic": true,
       "freezePositionX": true, "freezeRotationY": true, "drag": 0.5},
      {"type": "SphereCollider", "radius": 0.25, "center": [0, 1, 0], "isTrigger": true},
      {"type": "MeshCollider", "points": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, 1]]},
      {"type": "BoxCollider", "size": [1, 2, 3]}
    ]})");
  SceneObject* ball = engine::Resources::Instantiate(document, "test");
  ASSERT_NE(ball, nullptr);
  EXPECT_FALSE(log.Contains("field"));
  const RigidBody* body = ball->GetComponent<RigidBody>();
  EXPECT_EQ(body->Mass(), 3.0f);
  EXPECT_FALSE(body->UseGravity());
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_EQ(body->FreezePosition(), glm::bvec3(true, false, false));
  EXPECT_EQ(body->FreezeRotation(), glm::bvec3(false, true, false));
  EXPECT_EQ(body->Drag(), 0.5f);
  const auto* sphere = ball->GetComponent<engine::SphereCollider>();
  EXPECT_EQ(sphere->Radius(), 0.25f);
  EXPECT_EQ(sphere->Center(), Vec3(0, 1, 0));
  EXPECT_TRUE(sphere->IsTrigger());
  EXPECT_EQ(sphere->AttachedBody(), body);
  EXPECT_EQ(ball->GetComponent<engine::MeshCollider>()->Points().size(), 4u);
  EXPECT_EQ(ball->GetComponent<engine::BoxCollider>()->Size(), Vec3(1, 2, 3));
}

struct BadValueCase {
  const char* name;
  std::function<void(SceneObject*)> spoil;
  const char* logged;
  bool stillLands;  // whether the ball still lands on the box
};

class PhysicsBadValueTest : public PhysicsTest, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(PhysicsBadValueTest, IsLoggedAndTheBodyStaysUsable) {
  SceneObject* box = MakeBox("Box", {0, 0, 0}, {4, 1, 4});
  SceneObject* ball = MakeBall("Ball", {0, 2, 0});
  ContactRecorder* atBox = Record(box);
  GetParam().spoil(ball);
  EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().logged;
  Frames(100, kStep);
  const float y = ball->GetTransform().Position().y;
  EXPECT_TRUE(std::isfinite(y));
  EXPECT_EQ(atBox->Count("begin") == 1, GetParam().stillLands);
  if (GetParam().stillLands) {
    EXPECT_NEAR(y, 1.0f, 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, PhysicsBadValueTest,
    ::testing::Values(
        // Weightless or negative mass: falls back to 1 kg.
        BadValueCase{"zero_mass", [](SceneObject* o) { o->GetComponent<RigidBody>()->SetMass(0.0f); },
                     "mass 0.000000 is not positive", true},
        BadValueCase{"negative_drag", [](SceneObject* o) { o->GetComponent<RigidBody>()->SetDrag(-3.0f); },
                     "drag -3.000000", true},
        // A shape with no size takes no part: the ball falls through.
        BadValueCase{"zero_radius", [](SceneObject* o) { o->GetComponent<engine::SphereCollider>()->SetRadius(0.0f); },
                     "radius 0.000000 is not a positive size", false},
        BadValueCase{"empty_hull",
                     [](SceneObject* o) {
                       o->GetComponent<engine::SphereCollider>()->SetEnabled(false);
                       o->AddComponent<engine::MeshCollider>()->SetPoints({{NAN, 0, 0}});
                     },
                     "no points", false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace physicstest
