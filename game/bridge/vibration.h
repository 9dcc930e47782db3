#pragma once
// The device vibrator, reached through the host layer (on a phone the
// activity's "vibrator" system service). The game's own buzz on lucky-bag
// taps goes through the native layer instead (AdShow::AdVibShort).
#include <cstdint>
#include <vector>

class Vibration {
 public:
  static void Vibrate();
  static void Vibrate(int64_t milliseconds);
  static void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat);
  static void Cancel();
  static bool HasVibrator() { return true; }
  static bool isAndroid() { return true; }
};
