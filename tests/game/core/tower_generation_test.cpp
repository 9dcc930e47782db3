// Level generation: rows per tier, which lists are drawn from, positions,
// turns, and the finish announcement.
#include <set>

#include "game/core/finish_set.h"
#include "tests/support/level_fixture.h"

namespace {

using Velt::Core::Rotator;

// Levels are loaded whole through the fixture, and the finished scene is then read back: the
// tower's counts and pools, the ring sets in it, the finish and the pillar. Since the building
// draws from the shared random stream and announces through a static event, tests seed or
// subscribe before they load.
class TowerGenerationTest : public testsupport::LevelTest {};

TEST_F(TowerGenerationTest, TierTableSetsRowsAndPool) {
  // Pools add up from tier to tier: 16 easy, 16 + 6 = 22 with the medium ones, 22 + 8 = 30 with
  // the hard. Level 0 falls into the first tier.
  struct Row {
    int level;
    int count;
    size_t poolSize;  // sixteen easy templates, six medium, eight hard
  };
  // Boundaries of every tier, plus a level far beyond the last.
  const Row rows[] = {{1, 20, 16},  {3, 20, 16},  {4, 25, 16},  {5, 25, 16},  {6, 25, 22},   {10, 25, 22}, {11, 30, 22},
                      {20, 30, 22}, {21, 40, 30}, {40, 40, 30}, {41, 50, 30}, {500, 50, 30}, {0, 20, 16}};
  for (const Row& row : rows) {
    LoadLevel(row.level);
    Rotator* tower = Tower();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->_obstacleCount, row.count) << "level " << row.level;
    EXPECT_EQ(tower->_obstacleList.size(), row.poolSize) << "level " << row.level;
    // start set + (count - 1) random rows are ring sets; the finish is not.
    EXPECT_EQ(Rings().size(), static_cast<size_t>(row.count)) << "level " << row.level;
  }
}

TEST_F(TowerGenerationTest, RowsFinishAndPillarStandWhereTheSpacingPutsThem) {
  // Starts at 1 rather than 0, and the subscription comes before the load, because the position is
  // announced while the level is built.
  engine::Vec3 announced{1.0f};
  Rotator::OnFinishPositionCalculated.Subscribe([&](engine::Vec3 p) { announced = p; });
  LoadLevel(1);
  const auto rings = Rings();
  // Rows are 3 apart going down: the twenty of level 1 stand at 0 to -57, and the finish takes the
  // next place, -60.
  for (size_t i = 0; i < rings.size(); ++i)
    EXPECT_NEAR(rings[i]->GetTransform().Position().y, -3.0f * static_cast<float>(i), 1e-4) << "row " << i;
  auto* finish = runtime.FindObjectOfType<Velt::Core::FinishSet>();
  ASSERT_NE(finish, nullptr);
  EXPECT_NEAR(finish->GetTransform().Position().y, -60.0f, 1e-4);
  EXPECT_NEAR(announced.y, -60.0f, 1e-4);
  engine::SceneObject* pillar = Tower()->Owner().Find("Pillar");
  ASSERT_NE(pillar, nullptr);
  EXPECT_NEAR(pillar->GetTransform().Position().y, -25.0f, 1e-4);
  EXPECT_NEAR(pillar->GetTransform().LocalScale().y, 35.0f, 1e-4);
  // The subscriber writes to a local of this test, so it must not outlive it.
  Rotator::OnFinishPositionCalculated.Clear();
}

TEST_F(TowerGenerationTest, TurnsAreWholeDegreesBelow360AndDrawsRepeatWithTheSeed) {
  auto turns = [this] {
    std::vector<int> out;
    for (auto* ring : Rings()) {
      const float yaw = ring->GetTransform().EulerAngles().y;
      // An angle a hair under 360 rounds to 360, and the remainder makes it 0. A negative angle
      // stays negative and fails the check below.
      out.push_back(static_cast<int>(std::lround(yaw)) % 360);
    }
    return out;
  };
  LoadLevel(41);
  const std::vector<int> first = turns();
  for (int t : first) {
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 360);
  }
  // Seeded again because the first load used up draws. The towers can only match if that load
  // began from this seed too.
  engine::Random::Seed(12345);
  LoadLevel(41);
  EXPECT_EQ(turns(), first) << "the same seed builds the same tower";
}

TEST_F(TowerGenerationTest, ChildrenPlacedUnderTheTowerAreGoneBeforeTheRows) {
  // The extra child is added while the scene is being set up, before the tower has had a frame.
  runtime.Scenes().Register("Editor", [] {
    engine::Resources::InstantiateScene("Scenes/GameScene");
    engine::SceneObject* tower = engine::Runtime::Current().Find("Tower");
    engine::CreateObject("LeftOver", tower);
  });
  BrawnManager::Instance().tempLevelId = 1;
  runtime.Scenes().LoadScene("Editor");
  Frames(1);
  Frames(1);
  EXPECT_EQ(Tower()->Owner().Find("LeftOver"), nullptr);
}

}  // namespace
