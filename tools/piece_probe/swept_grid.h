#pragma once
// A safe piece turned into the side of the game's ball, over a grid of
// cases: turn rates from 20 to 720 degrees a second, both ways, the ball's
// centre from just under the piece to above it resting there, falling,
// still or rising, and ten phases of the turn against the physics step.
// Each case is a scene of its own: the ball on its line, one piece of the
// game's in a tower that turns it, at the game's 60 frames a second.
#include <string>

namespace pieceprobe {

struct GridCount {
  int runs = 0;
  int sank = 0;
  int fellThrough = 0;
  int centreInside = 0;
  int bounced = 0;  // sent up at the bounce speed
};

// Every case of the grid (14,400).
GridCount RunSweptGrid();
std::string FormatGrid(const GridCount& count);

}  // namespace pieceprobe
