#pragma once
// The playtest's players on real towers, the ball watched by the overlap
// probe after every physics step: each preset as it plays, and again
// sweeping the ring under a landing ball instead of waiting for the bounce.
#include <string>

namespace pieceprobe {

struct PlayedCount {
  int runs = 0;
  int sank = 0;
  int fellThrough = 0;
  int centreInside = 0;
  float deepest = 0.0f;
};

// `towers` towers of every tier for every player.
PlayedCount PlayTowers(int towers);
std::string FormatPlayed(const PlayedCount& count);

}  // namespace pieceprobe
