#pragma once
// Game time (scaled by the time scale; 0 pauses it), real time, and the
// deltas of the current frame or fixed step.
#include <cstdint>

namespace engine {

struct TimeState {
  double gameTime = 0.0;
  double realTime = 0.0;
  float deltaTime = 0.0f;  // game seconds of this frame (the fixed step inside a physics step)
  float realDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long stall is not replayed as one giant step
  uint64_t frameCount = 0;
  bool inFixedStep = false;
  double fixedStepTime = 0.0;  // game time the fixed steps have reached

  // How far game time has run past the last fixed step, as a share of the
  // step (0 to 1): where a frame draws what the steps moved.
  float StepShare() const;
};

// Reads and sets the time of the current runtime.
struct Time {
  static float DeltaTime();
  static float RealDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static double GameTime();
  static double RealTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static uint64_t FrameCount();
};

}  // namespace engine
