#pragma once
// Fixed towers for replays, tests and the playtest. Without a run seed each
// load of a level draws a new tower from the game's one random stream. With
// one, the tower of a level (its rows, their turns and its colour) comes
// from the run seed and the level number alone: two levels of one tier get
// towers of their own, and the same seed and level give the same tower on
// every run and every load, whatever was played before.
#include <cstdint>
#include <optional>

namespace Velt::Core {

class TowerSeed {
 public:
  static void Set(std::optional<uint64_t> runSeed) { s_runSeed = runSeed; }
  static std::optional<uint64_t> Get() { return s_runSeed; }
  // The random stream's seed for one level's tower.
  static uint64_t ForLevel(uint64_t runSeed, int level);

 private:
  static inline std::optional<uint64_t> s_runSeed;
};

}  // namespace Velt::Core
