// A run seed gives every level a tower of its own, the same one on every
// load: levels of one tier differ, one level twice is the same tower.
#include "game/core/tower_seed.h"

#include <string>
#include <vector>

#include "tests/support/level_fixture.h"

namespace {

using Velt::Core::TowerSeed;

class TowerSeedTest : public testsupport::LevelTest {
 protected:
  ~TowerSeedTest() override { TowerSeed::Set(std::nullopt); }

  // Each row as its template's name and its turn in whole degrees.
  std::vector<std::string> RowsOfLevel(int level) {
    LoadLevel(level);
    std::vector<std::string> rows;
    for (Velt::Core::GroundSet* ring : Rings())
      rows.push_back(ring->Owner().Name() + "@" +
                     std::to_string(std::lround(ring->GetTransform().EulerAngles().y + 360.0f) % 360));
    return rows;
  }
};

TEST_F(TowerSeedTest, LevelsOfOneTierGetTowersOfTheirOwnAndEachLevelKeepsItsTower) {
  TowerSeed::Set(1);
  // Levels 21, 30 and 40 share their row count and pool.
  const std::vector<std::string> level21 = RowsOfLevel(21);
  const std::vector<std::string> level30 = RowsOfLevel(30);
  const std::vector<std::string> level40 = RowsOfLevel(40);
  ASSERT_EQ(level21.size(), 40u);
  EXPECT_NE(level21, level30);
  EXPECT_NE(level30, level40);
  EXPECT_NE(level21, level40);
  // Whatever was drawn in between, and whatever the game's stream holds.
  engine::Random::Seed(999);
  EXPECT_EQ(RowsOfLevel(21), level21) << "the same seed and level give the same tower";
  EXPECT_EQ(RowsOfLevel(40), level40);
}

TEST_F(TowerSeedTest, AnotherSeedGivesTheLevelAnotherTower) {
  TowerSeed::Set(1);
  const std::vector<std::string> seed1 = RowsOfLevel(12);
  TowerSeed::Set(2);
  EXPECT_NE(RowsOfLevel(12), seed1);
}

TEST_F(TowerSeedTest, WithoutARunSeedEveryLoadDrawsANewTower) {
  const std::vector<std::string> first = RowsOfLevel(21);
  EXPECT_NE(RowsOfLevel(21), first);
}

}  // namespace
