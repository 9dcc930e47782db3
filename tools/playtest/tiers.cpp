/*
 * Holds the level tiers and deals out their towers by plain arithmetic.
 */
#include "tools/playtest/tiers.h"

namespace playtest {

std::string Tier::Label() const {
  if (open) return std::to_string(first) + "+";
  return std::to_string(first) + "-" + std::to_string(last);
}

const std::vector<Tier>& Tiers() {
  static const std::vector<Tier> tiers = {{1, 3, false},   {4, 5, false},   {6, 10, false},
                                          {11, 20, false}, {21, 40, false}, {41, 50, true}};
  return tiers;
}

TowerPick PickTower(const Tier& tier, int tower, unsigned seedOffset) {
  const int span = tier.last - tier.first + 1;
  // In tier 4-5 with no offset, tower 3 gets level 4 + 3 % 2 = 5 and seed 4. `tower` must not be
  // negative.
  return {tier.first + tower % span, 1u + seedOffset + static_cast<unsigned>(tower)};
}

}  // namespace playtest
