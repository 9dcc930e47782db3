#pragma once
// The game's random numbers: integer draws include the lower bound and
// exclude the upper; float draws include both. One generator for the whole
// program, seeded from the clock unless a seed is given (replays, tests).
#include <cstdint>

namespace engine {

struct Random {
  static void Seed(uint64_t seed);
  static void SeedFromClock();
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value() { return Range(0.0f, 1.0f); }
};

}  // namespace engine
