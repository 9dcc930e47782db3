#pragma once
// Which fruit a level plays. The fruits take turns in the order they are
// listed, each for `kLevelsPerFruit` levels in a row, and start over after
// the last; the same level always plays the same fruit, so a replay looks
// like the try before it. The ring colours and the sky both follow it.
constexpr int kLevelsPerFruit = 3;

// Index into a list of `fruitCount` fruits (at least 1) for a level number;
// numbers below 1 play the first fruit, as level 1 does.
int FruitIndexOfLevel(int level, int fruitCount);
