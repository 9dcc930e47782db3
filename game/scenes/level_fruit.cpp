/*
 * Maps a level number to a fruit index by integer division and wrap-around.
 */
#include "game/scenes/level_fruit.h"

#include <algorithm>
#include <cassert>

int FruitIndexOfLevel(int level, int fruitCount) {
  assert(fruitCount >= 1 && "a level needs a fruit to choose from");
  // With 4 fruits, level 12 gives 11 / 3 = 3, and level 13 gives 12 / 3 = 4, which wraps to 0.
  return ((std::max(level, 1) - 1) / kLevelsPerFruit) % fruitCount;
}
