/*
 * Appends one entry per call, in call order, to a list the test passes in and can still read once
 * the recorder is gone.
 */
#pragma once
// A vibrator that writes down every call, for tests of code that buzzes.
#include <string>
#include <vector>

#include "engine/input/haptics.h"

class RecordingHaptics final : public engine::Haptics {
 public:
  struct Call {
    std::string what;  // "vibrate", "cancel"
    int64_t milliseconds = 0;
    // Filled only by the pattern overload, whose entry leaves `milliseconds` at 0.
    std::vector<int64_t> pattern;
    int32_t repeat = 0;
  };

  // Holds a reference, so `calls` must outlive this object.
  explicit RecordingHaptics(std::vector<Call>& calls) : m_calls(calls) {}
  void Vibrate() override { m_calls.push_back({"vibrate", 0, {}, 0}); }
  void Vibrate(int64_t milliseconds) override { m_calls.push_back({"vibrate", milliseconds, {}, 0}); }
  void Vibrate(std::span<const int64_t> pattern, int32_t repeat) override {
    m_calls.push_back({"vibrate", 0, {pattern.begin(), pattern.end()}, repeat});
  }
  void Cancel() override { m_calls.push_back({"cancel", 0, {}, 0}); }

 private:
  std::vector<Call>& m_calls;
};
