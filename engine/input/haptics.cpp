/*
 * Owns the vibrator in a single slot that starts with the logging one and is never left empty, so
 * reading it needs no null check.
 */
#include "engine/input/haptics.h"

#include <string>

#include "engine/runtime/log.h"

namespace engine {

namespace {

// Desktop and headless runs have no vibrator: say what would have buzzed.
class LoggingHaptics final : public Haptics {
 public:
  void Vibrate() override { LogInfo("haptics", "vibrate"); }
  void Vibrate(int64_t milliseconds) override { LogInfo("haptics", "vibrate " + std::to_string(milliseconds) + " ms"); }
  // A pattern of 0 and 50 with repeat -1 logs "vibrate pattern 0 50, repeat -1".
  void Vibrate(std::span<const int64_t> pattern, int32_t repeat) override {
    std::string text = "vibrate pattern";
    for (int64_t ms : pattern) text += " " + std::to_string(ms);
    LogInfo("haptics", text + ", repeat " + std::to_string(repeat));
  }
  void Cancel() override { LogInfo("haptics", "cancel"); }
};

std::unique_ptr<Haptics>& HapticsSlot() {
  static std::unique_ptr<Haptics> installed = std::make_unique<LoggingHaptics>();
  return installed;
}

}  // namespace

// The reference is valid only until the next InstallHaptics, which destroys the vibrator it
// replaces.
Haptics& InstalledHaptics() { return *HapticsSlot(); }

void InstallHaptics(std::unique_ptr<Haptics> haptics) {
  HapticsSlot() = haptics ? std::move(haptics) : std::make_unique<LoggingHaptics>();
}

}  // namespace engine
