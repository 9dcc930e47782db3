/*
 * Screen points in pixels are turned into viewport points by dividing by the screen size, with the
 * origin at the bottom left. The result is not clamped, and a size that is not positive leaves the
 * earlier one in force.
 */
#include "engine/input/screen.h"

#include <gtest/gtest.h>

#include "tests/support/input_fixture.h"

namespace {

class InputScreen : public InputTest {};

// The fixture's screen is 1000 x 2000, so (250, 1500) gives 250 / 1000 = 0.25 and 1500 / 2000 =
// 0.75.
TEST_F(InputScreen, ViewportIsScreenOverScreenSize) {
  struct Case {
    engine::Vec2 screen, viewport;
  };
  const Case cases[] = {
      {{0.0f, 0.0f}, {0.0f, 0.0f}},        // bottom left
      {{1000.0f, 2000.0f}, {1.0f, 1.0f}},  // top right
      {{250.0f, 1500.0f}, {0.25f, 0.75f}},
      {{-100.0f, 2200.0f}, {-0.1f, 1.1f}},  // a finger that slid off the edge keeps counting
  };
  for (const Case& c : cases) EXPECT_EQ(engine::ScreenToViewportPoint(c.screen), c.viewport);
}

TEST_F(InputScreen, SizeThatIsNotPositiveIsIgnored) {
  // One bad side rejects the whole size: the valid height of 500 is not taken over either. A width
  // of 0 would make the conversion divide by zero.
  engine::Screen::SetSize(0, 500);
  EXPECT_TRUE(log.Contains("ignored screen size 0 x 500; keeping 1000 x 2000"));
  EXPECT_EQ(engine::ScreenToViewportPoint({500.0f, 1000.0f}), engine::Vec2(0.5f, 0.5f));
}

}  // namespace
