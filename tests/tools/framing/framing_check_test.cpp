// The game camera's framing while the autoplayer plays: one level of each
// tier on both phone shapes passes every check in every frame (the full
// levels 1-60 run in the release build, tools/framing.sh); and cameras with
// a known fault fail the check that names it.
#include "tools/framing/framing_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/runtime/engine.h"

namespace {

using framing::CameraValues;
using framing::Figures;
using framing::FormatShape;
using framing::ScreenShape;

constexpr ScreenShape kPhone{1080, 1920};
constexpr ScreenShape kTallPhone{1080, 2400};

std::string Describe(const Figures& f) {
  return "level " + std::to_string(f.level) + (f.finished ? "" : " (not finished)") + ": " + std::to_string(f.frames) +
         " frames; failing: ring cut " + std::to_string(f.ringCut) + ", ring off an edge " +
         std::to_string(f.ringOffEdge) + ", ring spot off " + std::to_string(f.ringUnderSpotOff) +
         ", next landing off " + std::to_string(f.nextRingOff) + ", ball low " + std::to_string(f.ballNearBottom) +
         "; ball's closest approach to the bottom " + std::to_string(f.closestBottom) + " px";
}

class FramingCheckTest : public ::testing::Test {
 protected:
  FramingCheckTest() { engine::LogSetStderr(false); }
  ~FramingCheckTest() override { engine::LogSetStderr(true); }
};

struct TierLevel {
  int level;
  ScreenShape shape;
};

void PrintTo(const TierLevel& t, std::ostream* out) { *out << "level " << t.level << " at " << FormatShape(t.shape); }

class FramingOfEveryTier : public FramingCheckTest, public ::testing::WithParamInterface<TierLevel> {};

TEST_P(FramingOfEveryTier, EveryFramePasses) {
  const Figures figures = framing::CheckLevel(GetParam().level, 1, GetParam().shape);
  EXPECT_TRUE(figures.Passed()) << FormatShape(GetParam().shape) << " " << Describe(figures);
  EXPECT_GT(figures.frames, 300) << "the level was played";
  EXPECT_GE(figures.ringsBelowLeast, 1) << "the ring the ball comes down on is always in the picture";
}

// The first level of each tier (1-3, 4-5, 6-10, 11-20, 21-40, 41+), on the
// two shapes in turn.
INSTANTIATE_TEST_SUITE_P(Tiers, FramingOfEveryTier,
                         ::testing::Values(TierLevel{1, kPhone}, TierLevel{4, kTallPhone}, TierLevel{6, kPhone},
                                           TierLevel{11, kTallPhone}, TierLevel{21, kPhone},
                                           TierLevel{41, kTallPhone}));

struct FaultyCamera {
  const char* fault;
  CameraValues camera;
  ScreenShape shape;
  int Figures::*failing;  // the frame count the fault must show in
};

void PrintTo(const FaultyCamera& c, std::ostream* out) { *out << c.fault; }

class FramingCatchesFaults : public FramingCheckTest, public ::testing::WithParamInterface<FaultyCamera> {};

TEST_P(FramingCatchesFaults, TheCheckNamingItFails) {
  const Figures figures = framing::CheckLevel(1, 1, GetParam().shape, GetParam().camera);
  EXPECT_FALSE(figures.Passed()) << Describe(figures);
  EXPECT_GT(figures.*GetParam().failing, 0) << GetParam().fault << ": " << Describe(figures);
}

CameraValues Values(float smoothTime, float offsetY, float size, float pitch) {
  CameraValues v;
  v.smoothTime = smoothTime, v.offsetY = offsetY, v.orthographicSize = size, v.pitch = pitch;
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, FramingCatchesFaults,
    ::testing::Values(
        // Narrower than the ring (half-width 2.25 against its radius 2.5).
        FaultyCamera{"zoomed in past the ring's sides", Values(0.1f, 11.7f, 4.0f, 55.0f), kPhone, &Figures::ringCut},
        // A slow follow with the ball mid-screen: falls take the ball to
        // the bottom edge and the rings it drops to off the screen.
        FaultyCamera{"a slow follow, the ball low", Values(0.45f, 7.0f, 6.0f, 30.0f), kTallPhone,
                     &Figures::ballNearBottom},
        FaultyCamera{"a slow follow, the next landing below the screen", Values(0.45f, 7.0f, 6.0f, 30.0f), kPhone,
                     &Figures::nextRingOff},
        // The ring the ball stands on low on the screen, half under its edge.
        FaultyCamera{"high above the ball", Values(0.1f, 32.0f, 9.0f, 55.0f), kPhone, &Figures::ringOffEdge}));

}  // namespace
