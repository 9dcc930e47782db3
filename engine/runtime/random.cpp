#include "engine/runtime/random.h"

#include <cassert>
#include <chrono>
#include <random>

namespace engine {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

void Random::SeedFromClock() {
  Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Plain modulo of a 64-bit draw: the bias is below 2^-32 for game-sized ranges.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return minInclusive + static_cast<int>(Generator()() % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
  assert(minInclusive <= maxInclusive && "Random::Range bounds are reversed");
  // 24 random bits over [0, 2^24] inclusive, so both ends can be drawn.
  const uint64_t bits = Generator()() % ((1ull << 24) + 1);
  const float t = static_cast<float>(bits) / static_cast<float>(1u << 24);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace engine
