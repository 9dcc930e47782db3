// The tower behind the home panel: the game's own rings, turning slowly,
// and nothing but pictures: no physics, no ring logic, no change to the
// progress store, the level's colour or the random numbers a seeded run
// builds its towers from.
#include "game/scenes/home_tower.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/render/renderer_component.h"
#include "engine/runtime/random.h"
#include "game/core/game_data.h"
#include "game/core/ground_set.h"
#include "game/progress/brawn_manager.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

// Enters the home scene, finds its HomeTower and checks two sides of it: that the rows are built
// and turn at the set speed, and that nothing else happens. For the second, the state around the
// tower is recorded first, the scene runs for three seconds, and the same values are read again.
// Tower() enters the scene on every call, so each test calls it once and keeps the reference.
class HomeTowerTest : public testsupport::FlowTest {
 protected:
  HomeTower& Tower() {
    Enter("MainScene");
    HomeTower* tower = runtime.FindObjectOfType<HomeTower>();
    EXPECT_NE(tower, nullptr) << "the home scene has no tower";
    return *tower;
  }
};

TEST_F(HomeTowerTest, TheHomeSceneBuildsItsRowsAndTurnsThemSlowly) {
  HomeTower& tower = Tower();
  ASSERT_FALSE(tower._rings.empty());
  EXPECT_EQ(tower.Owner().ChildCount(), tower._rings.size() + 1) << "one object per row and the pillar";
  EXPECT_GT(tower.Owner().GetComponentsInChildren<engine::RendererComponent>().size(), tower._rings.size());

  const float before = tower._angle;
  RunFor(2.0f);
  EXPECT_NEAR(tower._angle - before, 2.0f * tower._turnSpeed, 0.5f);
  const engine::Quat expected = engine::QuatFromEuler({0.0f, tower._angle, 0.0f});
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(tower.GetTransform().LocalRotation(), expected)), 1.0f, 1e-4f);
}

TEST_F(HomeTowerTest, OnlyItsRenderersRunAndTheRunsStateIsUntouched) {
  engine::Random::Seed(7);
  const int firstDraw = engine::Random::Range(0, 1 << 30);
  // Seeding again puts the generator back before firstDraw. If building and running the tower
  // draws nothing, the draw at the end of the test gives the same number; a single draw in between
  // would shift the sequence.
  engine::Random::Seed(7);
  const auto data = engine::Resources::LoadAsset<Velt::Core::GameData>("Game/GameData");
  ASSERT_TRUE(data);
  const auto levelColour = data->GetSelectedMaterial();
  int piecesBroken = 0;
  // OnPieceDestroyed is static and outlives the test, while the callback refers to a local
  // counter. The destructor unsubscribes on every way out, a failed ASSERT included.
  struct Counting {
    engine::SubscriptionId id;
    ~Counting() { Velt::Core::GroundSet::OnPieceDestroyed.Unsubscribe(id); }
  } counting{Velt::Core::GroundSet::OnPieceDestroyed.Subscribe([&](int) { ++piecesBroken; })};

  HomeTower& tower = Tower();
  BrawnManager& progress = BrawnManager::Instance();
  // Read once the scene is entered, so these cover the three seconds of running; the level colour
  // above was read before entering and covers the building too.
  const int coins = progress.Coins(), brawns = progress.Brawns(), levels = progress.Levels();
  RunFor(3.0f);

  for (auto* component : tower.Owner().GetComponentsInChildren<engine::Component>()) {
    if (component == &tower || dynamic_cast<engine::RendererComponent*>(component)) continue;
    EXPECT_FALSE(component->Enabled()) << component->Owner().Name() << " runs " << component->Type().name;
  }
  const engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();
  EXPECT_EQ(physics.BodyCount() + physics.StandaloneColliderCount() + physics.GroupedColliderCount(), 0u);
  EXPECT_EQ(piecesBroken, 0);
  EXPECT_EQ(data->GetSelectedMaterial(), levelColour);
  EXPECT_EQ(progress.Coins(), coins);
  EXPECT_EQ(progress.Brawns(), brawns);
  EXPECT_EQ(progress.Levels(), levels);
  EXPECT_EQ(progress.tempLevelId, 1);
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), firstDraw) << "the home screen drew random numbers";
}

}  // namespace
