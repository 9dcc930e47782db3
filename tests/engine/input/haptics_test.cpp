/*
 * With no haptics device installed, each call to vibrate or cancel becomes one log line with its
 * arguments, in call order.
 */
#include "engine/input/haptics.h"

#include <gtest/gtest.h>

#include "engine/runtime/log.h"

namespace {

TEST(InputHaptics, WithoutADeviceEveryCallIsLogged) {
  engine::LogSetStderr(false);
  engine::LogCapture log;
  engine::InstallHaptics(nullptr);
  const int64_t pattern[] = {0, 40, 20, 40};
  engine::InstalledHaptics().Vibrate();
  engine::InstalledHaptics().Vibrate(40);
  engine::InstalledHaptics().Vibrate(pattern, 2);
  engine::InstalledHaptics().Cancel();
  engine::LogSetStderr(true);
  ASSERT_EQ(log.Lines().size(), 4u);
  EXPECT_EQ(log.Lines()[0].message, "vibrate");
  EXPECT_EQ(log.Lines()[1].message, "vibrate 40 ms");
  EXPECT_EQ(log.Lines()[2].message, "vibrate pattern 0 40 20 40, repeat 2");
  EXPECT_EQ(log.Lines()[3].message, "cancel");
}

}  // namespace
