#include "game/core/tower_seed.h"

namespace Velt::Core {
namespace {

// SplitMix64's finaliser: neighbouring inputs (levels 21 and 22, seeds 1
// and 2) give unrelated outputs, so the towers share no run of draws.
uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

uint64_t TowerSeed::ForLevel(uint64_t runSeed, int level) {
  return Mix(Mix(runSeed) ^ static_cast<uint64_t>(static_cast<int64_t>(level)));
}

}  // namespace Velt::Core
