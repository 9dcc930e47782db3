#pragma once
// What the game camera frames while a level is played: the autoplayer plays
// a seeded tower headless and every frame is checked through the main
// camera's own view and projection at a phone's screen shape. Every frame:
// the ring under the ball whole inside the screen (its outer rim at its top
// and bottom faces), clear of the sides by a margin; the ball's next landing
// spot on screen, clear of the top and bottom by a margin; the ball's lowest
// point clear of the bottom edge. Alongside, how many rings below the ball
// are in the picture.
//
// The checks hold for drawn frames that blend two physics states too: each
// state is some frame's, and a fixed point inside the screen at two camera
// poses is inside at every pose between them (the projection is linear in
// the camera's position).
#include <cstdint>
#include <optional>
#include <string>

namespace framing {

struct ScreenShape {
  int width = 1080;
  int height = 1920;
};

// Authored camera values to try instead of the game scene's; unset ones
// keep the scene's.
struct CameraValues {
  std::optional<float> smoothTime;
  std::optional<float> offsetY;
  std::optional<float> orthographicSize;
  std::optional<float> pitch;  // degrees about x, looking down
  std::optional<float> z;      // the camera's z (the tower's axis is at 0, the camera on the negative side)
};

// The margins the checks hold the picture to, as shares of the screen's
// width or height.
struct Margins {
  float ringSides = 0.05f;    // of the width: the ring under the ball clear of the left and right edges
  float nextLanding = 0.04f;  // of the height: the next landing spot clear of the top and bottom edges
  float ballBottom = 0.25f;   // of the height: the ball's lowest point above the bottom edge
};

// Plain numbers only: a run's process hands them back through a pipe.
// Frame counts are of frames that failed the check named.
struct Figures {
  int level = 0;
  bool finished = false;
  int frames = 0;
  // The ring under the ball: the highest standing ring whose plane is below
  // the ball, the one it is on or comes down on next.
  int ringCut = 0;           // past a side margin
  int ringOffEdge = 0;       // part of it off the top or bottom edge
  int ringUnderSpotOff = 0;  // its spot on the ball's line off the screen
  float ringMargin = 1e9f;   // pixels between it and the nearer side edge, least of the run
  // The next landing: the highest standing ring below the ball with a piece
  // on the ball's line, where the ball lands if the tower is not turned
  // (several rows down when gaps line up).
  int nextRingOff = 0;         // its spot on the ball's line outside the margin
  float deepestNext = 0.0f;    // world units from the ball down to that spot, most of the run
  int ballNearBottom = 0;      // the ball's lowest point closer to the bottom than its margin
  float closestBottom = 1e9f;  // pixels from the ball's lowest point to the bottom edge, least
  float highestBall = 0.0f;    // the ball's top as a share of the screen height, most
  // Standing rings below the ball whose spot on the ball's line is on screen.
  int ringsBelowLeast = 1000;
  double ringsBelowSum = 0.0;  // over the frames, for the mean

  bool Passed() const {
    return finished && ringCut == 0 && ringOffEdge == 0 && ringUnderSpotOff == 0 && nextRingOff == 0 &&
           ballNearBottom == 0;
  }
};

// Plays level `level` of run seed `seed` with the autoplayer in a fresh
// runtime at screen shape `shape`, and checks every frame.
Figures CheckLevel(int level, uint64_t seed, ScreenShape shape, const CameraValues& camera = {},
                   const Margins& margins = {});

std::string FormatShape(ScreenShape shape);

}  // namespace framing
