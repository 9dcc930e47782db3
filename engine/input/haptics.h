#pragma once
// The device's vibrator. The host installs its implementation at start-up
// (Android: the activity's "vibrator" system service); until then, and on
// desktop, every call is only written to the log.
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

class Haptics {
 public:
  virtual ~Haptics() = default;
  // The vibrator's own default buzz.
  virtual void Vibrate() = 0;
  virtual void Vibrate(int64_t milliseconds) = 0;
  // `pattern` alternates off and on durations in milliseconds, starting with
  // off; `repeat` is the index to loop back to, or -1 to play it once.
  // Callers pass a repeat inside the pattern.
  virtual void Vibrate(std::span<const int64_t> pattern, int32_t repeat) = 0;
  virtual void Cancel() = 0;
};

// The installed vibrator; the logging one when none was installed.
Haptics& InstalledHaptics();
// Null goes back to the logging vibrator.
void InstallHaptics(std::unique_ptr<Haptics> haptics);

}  // namespace engine
