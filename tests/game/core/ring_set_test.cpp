// Ring sets, danger pieces and the finish on real physics: the points a ring
// is worth, when the pass check breaks it, the colours its pieces keep, and
// what only the ball may trigger.
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "game/core/finish_set.h"
#include "game/core/game_data.h"
#include "tests/support/ring_scene_fixture.h"

namespace {

using testsupport::EventLog;
using testsupport::PieceKind;
using Velt::Core::Ball;
using Velt::Core::GroundSet;

class RingSetTest : public testsupport::RingSceneTest {
 protected:
  // A floating body tagged "Player" moved by hand, to enter and leave a
  // ring's trigger exactly as often as a case needs.
  engine::SceneObject* MakeProbe() {
    engine::SceneObject* probe = engine::CreateObject("Probe");
    probe->SetTag("Player");
    probe->GetTransform().SetPosition({0.0f, 5.0f, kBallZ});
    probe->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    probe->AddComponent<engine::RigidBody>()->SetUseGravity(false);
    return probe;
  }
  void DipInto(engine::SceneObject* body, float ringY) {
    body->GetTransform().SetPosition({0.0f, ringY + 0.5f, kBallZ});
    Frames(2, kStep);
    body->GetTransform().SetPosition({0.0f, ringY + 5.0f, kBallZ});
    Frames(2, kStep);
  }
};

TEST_F(RingSetTest, PointsDropWithEveryEntryOfTheBallDownToOne) {
  struct Case {
    int ballEntries;
    int crateEntries;  // anything else entering costs nothing
    int points;
  };
  const Case cases[] = {{0, 0, 4}, {1, 0, 3}, {2, 0, 2}, {3, 0, 1}, {6, 0, 1}, {0, 3, 4}, {1, 2, 3}};
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ballEntries << " entries of the ball, " << c.crateEntries << " of a crate");
    engine::SceneObject* probe = MakeProbe();
    engine::SceneObject* crate = MakeCrate({0.0f, 5.0f, kBallZ});
    crate->GetComponent<engine::RigidBody>()->SetUseGravity(false);
    // The piece under the ball's line: entries count in the zone over a piece.
    GroundSet* ring = MakeRing("Points" + std::to_string(index++), 0.0f, {{PieceKind::Safe, 90.0f}});
    EventLog<int> reports(GroundSet::OnPieceDestroyed);
    Frames(1, kStep);
    for (int i = 0; i < c.ballEntries; ++i) DipInto(probe, 0.0f);
    for (int i = 0; i < c.crateEntries; ++i) DipInto(crate, 0.0f);
    EXPECT_EQ(reports.Count(), 0u);

    probe->GetTransform().SetPosition({0.0f, -2.5f, kBallZ});
    Frames(1, kStep);
    ASSERT_EQ(reports.Count(), 1u);
    EXPECT_EQ(std::get<0>(reports.entries[0]), c.points);
    engine::Destroy(probe);
    engine::Destroy(crate);
    engine::Destroy(&ring->Owner());
    Frames(1, kStep);
  }
}

// The ring's volume is the zones over its slots. Touching two neighbouring
// zones at once, or being carried from zone to zone by the turning tower,
// is one stay in the volume: one entry.
TEST_F(RingSetTest, OneStayInTheVolumeIsOneEntryHoweverManyZonesItTouches) {
  struct Case {
    const char* name;
    std::vector<testsupport::PieceDef> pieces;
    float turn;  // degrees the tower turns while the probe stays in the zone band
  };
  const Case cases[] = {
      {"BetweenTwoZones", {{PieceKind::Safe, 75.0f}, {PieceKind::Safe, 105.0f}}, 0.0f},
      {"CarriedAcrossZones", {{PieceKind::Safe, 30.0f}, {PieceKind::Safe, 60.0f}, {PieceKind::Safe, 90.0f}}, -60.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* probe = MakeProbe();
    GroundSet* ring = MakeRing(c.name, 0.0f, c.pieces);
    EventLog<int> reports(GroundSet::OnPieceDestroyed);
    Frames(1, kStep);
    probe->GetTransform().SetPosition({0.0f, 0.5f, kBallZ});
    Frames(2, kStep);
    for (int i = 1; i <= 30; ++i) {
      tower->GetTransform().SetLocalEulerAngles({0.0f, -c.turn * static_cast<float>(i) / 30.0f, 0.0f});
      Frames(1, kStep);
    }
    probe->GetTransform().SetPosition({0.0f, -2.5f, kBallZ});
    Frames(1, kStep);
    ASSERT_EQ(reports.Count(), 1u);
    EXPECT_EQ(std::get<0>(reports.entries[0]), 3);
    engine::Destroy(probe);
    engine::Destroy(&ring->Owner());
    tower->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    Frames(1, kStep);
  }
}

TEST_F(RingSetTest, ThePassCheckComparesHeightsOnly) {
  engine::SceneObject* probe = MakeProbe();
  GroundSet* ring = MakeRing("Height", 0.0f, {{PieceKind::Safe, 0.0f}});
  EventLog<int> reports(GroundSet::OnPieceDestroyed);
  Frames(1, kStep);
  // Far off to the side, exactly the offset below: not passed yet.
  probe->GetTransform().SetPosition({40.0f, -ring->_targetOffset, 40.0f});
  Frames(2, kStep);
  EXPECT_FALSE(ring->_isDestroyed);
  probe->GetTransform().SetPosition({40.0f, -ring->_targetOffset - 0.01f, 40.0f});
  Frames(1, kStep);
  EXPECT_TRUE(ring->_isDestroyed);
  EXPECT_EQ(reports.Count(), 1u);
  EXPECT_EQ(Plays("Sounds/ObjDestroy"), 1u);
}

TEST_F(RingSetTest, ARingThePlayerGotThroughBreaksOnceAndKeepsItsColours) {
  auto data = engine::Resources::LoadAsset<Velt::Core::GameData>("Game/GameData");
  ASSERT_NE(data, nullptr);
  data->SetRandomSelectedMaterial();
  Ball* ball = MakeBall(1.2f);
  ball->_defaultMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Lit, engine::Color{1, 0, 1, 1});
  // Pieces left and right of the ball's line, a gap under it.
  GroundSet* ring =
      MakeRing("Gap", 0.0f, {{PieceKind::Safe, 0.0f}, {PieceKind::Danger, 30.0f}, {PieceKind::Safe, 180.0f}});
  EventLog<int> reports(GroundSet::OnPieceDestroyed);
  Frames(1, kStep);
  engine::SceneObject* safe = ring->Owner().Child(0);
  engine::SceneObject* danger = ring->Owner().Child(1);
  const engine::MaterialRef dangerColour = danger->GetComponent<engine::MeshRenderer>()->GetSharedMaterial();
  EXPECT_EQ(safe->GetComponent<engine::MeshRenderer>()->GetSharedMaterial(), data->GetSelectedMaterial())
      << "safe pieces wear the level's colour";

  ASSERT_TRUE(FramesUntil([&] { return reports.Count() > 0; }, 100, kStep));
  EXPECT_LT(ball->GetTransform().Position().y, -ring->_targetOffset);
  EXPECT_NE(safe->GetComponent<engine::RigidBody>(), nullptr);
  EXPECT_EQ(safe->GetComponent<engine::MeshRenderer>()->GetSharedMaterial(), data->GetSelectedMaterial());
  EXPECT_EQ(danger->GetComponent<engine::MeshRenderer>()->GetSharedMaterial(), dangerColour);
  Frames(50, kStep);
  EXPECT_EQ(reports.Count(), 1u);
  EXPECT_EQ(std::get<0>(reports.entries.front()), 4) << "a clean drop through a gap enters no zone: full points";
}

TEST_F(RingSetTest, ADangerPieceIgnoresAnythingButTheBall) {
  MakeBall(40.0f)->_rb->SetUseGravity(false);
  GroundSet* ring = MakeRing("Crate", 0.0f, {{PieceKind::Danger, 90.0f}});
  auto* touches = ring->Owner().Child(0)->AddComponent<testsupport::ContactCounter>();
  EventLog<> deaths(Ball::OnPlayerDeath);
  MakeCrate({0.0f, 1.0f, kBallZ});
  Frames(60, kStep);
  EXPECT_GT(touches->begun, 0);
  EXPECT_EQ(deaths.Count(), 0u);
  EXPECT_FALSE(ring->_isDestroy);
}

// The authored rings burst juice drops in their fruit's colour where the
// ball passes them; the drops outlive the ring's removal only briefly.
TEST_F(RingSetTest, ABreakingRingBurstsJuiceInItsFruitsColour) {
  auto data = engine::Resources::LoadAsset<Velt::Core::GameData>("Game/GameData");
  data->SetRandomSelectedMaterial();
  Ball* ball = MakeBall(3.0f);
  ball->_rb->SetUseGravity(false);
  engine::SceneObject* ring = engine::Resources::Instantiate("Game/Rings/Easy1", tower);
  Frames(1, kStep);
  for (auto* particles : runtime.FindObjectsOfType<engine::ParticleSystem>())
    EXPECT_EQ(particles->Owner().Parent(), &ball->Owner())
        << "only the ball's own effects: " << particles->Owner().Name();
  ball->GetTransform().SetPosition({0.0f, -2.5f, kBallZ});
  Frames(1, kStep);
  ASSERT_TRUE(ring->GetComponent<GroundSet>()->_isDestroy);
  engine::ParticleSystem* juice = nullptr;
  for (auto* particles : runtime.FindObjectsOfType<engine::ParticleSystem>())
    if (particles->Owner().Name() == "JuiceBurst") juice = particles;
  ASSERT_NE(juice, nullptr);
  EXPECT_GT(juice->ParticleCount(), 10u);
  EXPECT_EQ(juice->GetSharedMaterial()->color, data->GetSelectedMaterial()->color);
  EXPECT_NEAR(juice->GetTransform().Position().z, kBallZ, 1e-4f);
  const engine::Ref<engine::SceneObject> kept(&juice->Owner());
  Frames(60, kStep);
  EXPECT_FALSE(kept);
}

TEST_F(RingSetTest, TheFinishCompletesTheLevelOnceAndOnlyForTheBall) {
  Ball* ball = MakeBall(30.0f);
  ball->_rb->SetUseGravity(false);
  engine::SceneObject* finish = engine::Resources::Instantiate("Game/Rings/Finish", tower);
  auto* finishSet = finish->GetComponent<Velt::Core::FinishSet>();
  EventLog<> completions(Velt::Core::FinishSet::OnLevelComplete);
  Frames(1, kStep);
  ASSERT_EQ(ball->_originalScale, engine::Vec3(0.5f));

  MakeCrate({0.0f, 1.5f, kBallZ});
  Frames(60, kStep);
  EXPECT_EQ(completions.Count(), 0u);
  EXPECT_FALSE(finishSet->_levelComplete);

  ball->GetTransform().SetPosition({0.0f, 3.0f, kBallZ + 0.6f});  // beside the crate
  ball->_rb->SetUseGravity(true);
  ASSERT_TRUE(FramesUntil([&] { return completions.Count() > 0; }, 100, kStep));
  EXPECT_TRUE(ball->_isLevelComplete);
  EXPECT_EQ(ball->GetTransform().LocalScale(), ball->_originalScale) << "the squash is undone";

  // Lifted out and dropped in again: nothing more.
  ball->GetTransform().SetPosition({0.0f, 3.0f, kBallZ + 0.6f});
  Frames(100, kStep);
  EXPECT_EQ(completions.Count(), 1u);
  EXPECT_FALSE(ball->_rb->IsKinematic());
  EXPECT_NEAR(ball->_rb->Velocity().y, 0.0f, 0.05f) << "comes to rest on the finish";
  EXPECT_GT(ball->GetTransform().Position().y, 0.0f);
}

}  // namespace
