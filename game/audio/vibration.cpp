#include "game/audio/vibration.h"

#include <string>

#include "engine/input/haptics.h"
#include "engine/runtime/log.h"

void Vibration::Vibrate() { engine::InstalledHaptics().Vibrate(); }

void Vibration::Vibrate(int64_t milliseconds) { engine::InstalledHaptics().Vibrate(milliseconds); }

void Vibration::Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
  // The device vibrator throws on a repeat index outside the pattern, which
  // would take the app down from inside the native call.
  if (repeat < -1 || repeat >= static_cast<int32_t>(pattern.size())) {
    engine::LogWarning("haptics", "vibration pattern of " + std::to_string(pattern.size()) +
                                      " steps cannot repeat from index " + std::to_string(repeat) +
                                      "; playing it once");
    repeat = -1;
  }
  engine::InstalledHaptics().Vibrate(pattern, repeat);
}

void Vibration::Cancel() { engine::InstalledHaptics().Cancel(); }
