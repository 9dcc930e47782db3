#pragma once
// The level tiers the tower's generation knows (rows and pools change only
// at their bounds), and which levels and seeds a playtest gives each tier's
// towers.
#include <string>
#include <vector>

namespace playtest {

struct Tier {
  int first = 1;
  int last = 1;  // the open last tier (41 and above) is played on 41 to 50
  bool open = false;
  std::string Label() const;  // "1-3", ..., "41+"
};

const std::vector<Tier>& Tiers();

// Tower `tower` (0, 1, ...) of a tier: the tier's levels in turn, each
// tower with a run seed of its own (1, 2, ... after `seedOffset`), so no two
// are alike, and another offset gives towers none of the first set has.
struct TowerPick {
  int level = 1;
  unsigned seed = 1;
};
TowerPick PickTower(const Tier& tier, int tower, unsigned seedOffset = 0);

}  // namespace playtest
