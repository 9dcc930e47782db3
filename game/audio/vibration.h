#pragma once
// The device vibrator, through the host's haptics (engine/input/haptics.h);
// on desktop every call only goes to the log. The game's screens do not use
// it: the lucky-bag buzz and those of play (game_buzz.h) go through the
// native bridge.
#include <cstdint>
#include <vector>

class Vibration {
 public:
  static void Vibrate();
  static void Vibrate(int64_t milliseconds);
  // `pattern` alternates off and on milliseconds; `repeat` is the index to
  // loop back to, or -1 to play it once.
  static void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat);
  static void Cancel();
  static bool HasVibrator() { return true; }
  static bool isAndroid() { return true; }
};
