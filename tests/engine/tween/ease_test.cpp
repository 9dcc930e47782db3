// The easing curves: both ends pinned, and one known value in the middle.
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;

struct EaseCase {
  Ease ease;
  const char* name;
  float midpoint;  // value at t = 0.5, worked out by hand from each curve's formula
};

// Symmetric in-out curves all pass through 0.5; the rest are where the
// usual slips (a swapped in/out, a wrong power or constant) show first.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.292893f},    // 1 - cos(pi/4)
    {Ease::OutSine, "OutSine", 0.707107f},  // sin(pi/4)
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},  // 2^-5
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.133975f},  // 1 - sqrt(3/4)
    {Ease::OutCirc, "OutCirc", 0.866025f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},   // dips below 0 before it runs
    {Ease::OutBack, "OutBack", 1.0876975f},  // overshoots 1
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},  // on the second bounce arc
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(TweenEase, EndPointsAndMidpointOfEveryCurve) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(engine::EaseValue(c.ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::EaseValue(c.ease, 1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(engine::EaseValue(c.ease, 0.5f), c.midpoint, 1e-5f);
    EXPECT_EQ(engine::EaseName(c.ease), c.name);
    EXPECT_EQ(engine::EaseFromName(c.name), c.ease);
  }
}

TEST(TweenEase, UnknownNameIsRefused) {
  EXPECT_FALSE(engine::EaseFromName("OutBouncy").has_value());
  EXPECT_FALSE(engine::EaseFromName("").has_value());
}

}  // namespace
