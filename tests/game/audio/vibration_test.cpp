/*
 * Checks that Vibration hands its calls to the installed haptics and replaces an unusable repeat
 * index. RecordingHaptics notes each call in calls, which the tests read by position.
 */
#include "game/audio/vibration.h"

#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "tests/support/recording_haptics.h"

namespace {

class VibrationTest : public ::testing::Test {
 protected:
  VibrationTest() {
    engine::LogSetStderr(false);
    engine::InstallHaptics(std::make_unique<RecordingHaptics>(calls));
  }
  ~VibrationTest() override {
    // The recorder writes into calls, so it is uninstalled here, before the members are destroyed.
    engine::InstallHaptics(nullptr);
    engine::LogSetStderr(true);
  }
  std::vector<RecordingHaptics::Call> calls;
  engine::LogCapture log;
};

TEST_F(VibrationTest, EveryCallReachesTheVibrator) {
  Vibration::Vibrate();
  Vibration::Vibrate(int64_t{250});
  Vibration::Vibrate({0, 100, 50, 100}, 1);
  Vibration::Cancel();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].what, "vibrate");
  EXPECT_EQ(calls[1].milliseconds, 250);
  EXPECT_EQ(calls[2].pattern, (std::vector<int64_t>{0, 100, 50, 100}));
  EXPECT_EQ(calls[2].repeat, 1);
  EXPECT_EQ(calls[3].what, "cancel");
  // Repeat 1 is a valid index into four entries, so nothing is logged.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(VibrationTest, ARepeatOutsideThePatternPlaysItOnce) {
  struct Case {
    int32_t repeat;
    int32_t sent;
  };
  const Case cases[] = {
      {-1, -1},  // once, as asked
      {0, 0},    // loops from the start
      {2, 2},    // the last index
      {3, -1},   // past the end: the device would throw
      {-2, -1},  // no such index either
  };
  for (const Case& c : cases) {
    calls.clear();
    log.Clear();
    // Three entries make 0 to 2 valid, and -1 means no repeat. Both 3 and -2 are sent as -1 and
    // logged, while a plain -1 passes silently.
    Vibration::Vibrate({0, 100, 50}, c.repeat);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].repeat, c.sent) << "repeat " << c.repeat;
    EXPECT_EQ(log.Contains("cannot repeat from index"), c.sent != c.repeat) << "repeat " << c.repeat;
  }
}

}  // namespace
