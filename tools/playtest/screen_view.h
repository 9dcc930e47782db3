#pragma once
// What a player sees of a level at one moment: the ball (its angle about the
// tower's axis and its height) and the standing rings below it that are in
// the camera's picture, each as the kind of what lies at every whole degree
// of its circle. Rings further down, out of the picture, are not seen.
#include <array>
#include <vector>

namespace playtest {

enum class Spot : unsigned char { Gap, Safe, Danger };

struct SeenRing {
  float y = 0.0f;               // the ring's plane
  std::array<Spot, 360> spots;  // what is at world angle a + 0.5 degrees, a = 0..359
  // What is at a world angle in degrees, any value.
  Spot At(float degrees) const;
};

struct ScreenView {
  bool inPlay = false;     // a ball and a tower are on screen
  float ballAngle = 0.0f;  // degrees about the axis, world (the ball never moves round it)
  float ballY = 0.0f;
  std::vector<SeenRing> ringsBelow;  // in the picture, below the ball, top first
  // Standing rings whose plane the ball is level with: a turn now sweeps
  // their pieces into its side.
  bool ballLevelWithARing = false;
};

// Reads the current runtime's game scene through its main camera.
ScreenView LookAtScreen();

// Angles in (-180, 180].
float Wrap180(float degrees);

}  // namespace playtest
