/*
 * Drives a trail renderer through simulated frames, or feeds it points by hand, and checks the two
 * things it yields: the recorded points and the ribbon built from them. Positions set on the
 * transform become points as frames run, and BuildRibbon turns those points, a viewing direction
 * and a time into left/right pairs with an alpha. Pairs run from the oldest point to the newest,
 * so front is the tail and back is the end at the object. The fixture tests share one helper that
 * sets a short time window, while the ribbon test calls Record itself to control every timestamp.
 */
#include "engine/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "tests/support/runtime_fixture.h"

namespace {

using engine::Vec3;

class RenderTrail : public testsupport::RuntimeTest {
 protected:
  engine::TrailRenderer& MakeTrail() {
    engine::SceneObject* o = engine::CreateObject("Trail");
    auto* trail = o->AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    // The motion tests must move further than this between frames for a point to be due; 0.1 a
    // frame is enough.
    trail->minVertexDistance = 0.05f;
    return *trail;
  }
};

TEST_F(RenderTrail, KeepsOnlyThePositionsOfItsTimeWindow) {
  engine::TrailRenderer& trail = MakeTrail();
  for (int i = 1; i <= 60; ++i) {
    trail.GetTransform().SetPosition({0, -0.1f * static_cast<float>(i), 0});
    Frames(1, 0.02f);
  }
  // 1.2 s of falling at 5 units a second: only the last 0.5 s, about 25 frames, remain.
  const auto& points = trail.Points();
  ASSERT_FALSE(points.empty());
  // 0.5 s at 0.02 s a frame is 25 intervals, so 26 points counting both ends; the tolerance of 1
  // allows for a point right at the edge of the window.
  EXPECT_NEAR(static_cast<double>(points.size()), 26.0, 1.0);
  EXPECT_NEAR(points.back().position.y, -6.0f, 1e-4f);
  EXPECT_LE(runtime.Time().gameTime - points.front().time, 0.5 + 1e-6);
}

TEST_F(RenderTrail, StandingStillAddsNothingAndTheTrailRunsOut) {
  engine::TrailRenderer& trail = MakeTrail();
  // 30 frames make 0.6 s, already longer than the 0.5 s window, yet a single point is expected
  // because the object never moved.
  Frames(30, 0.02f);
  EXPECT_EQ(trail.Points().size(), 1u);
  RunFor(1.0f);
  EXPECT_LE(trail.Points().size(), 1u);
  EXPECT_TRUE(trail.BuildRibbon({0, 0, -1}, runtime.Time().gameTime).empty());
}

TEST_F(RenderTrail, ShowingTheObjectAgainStartsAFreshTrail) {
  engine::TrailRenderer& trail = MakeTrail();
  for (int i = 0; i < 5; ++i) {
    trail.GetTransform().SetPosition({0, static_cast<float>(i), 0});
    Frames(1);
  }
  trail.Owner().SetActive(false);
  // Moved while hidden: the five earlier points must be dropped, or the ribbon would stretch from
  // y = 4 to y = 50.
  trail.GetTransform().SetPosition({0, 50, 0});
  trail.Owner().SetActive(true);
  Frames(1);
  ASSERT_EQ(trail.Points().size(), 1u) << "no streak from the old position to the new one";
  EXPECT_EQ(trail.Points().front().position, Vec3(0, 50, 0));
}

TEST(RenderTrailRibbon, FacesTheViewerAndNarrowsAndFadesToTheTail) {
  engine::Runtime runtime;
  engine::TrailRenderer* trail = engine::CreateObject("Trail")->AddComponent<engine::TrailRenderer>();
  trail->width = 0.4f;
  trail->headAlpha = 0.8f;
  // Three evenly spaced points, so the shares along the trail are 0, 0.5 and 1: the widths become
  // 0, 0.2 and 0.4, and the alphas 0, 0.8 * 0.25 = 0.2 and 0.8.
  trail->Record({0, 2, 0}, 0.0);
  trail->Record({0, 1, 0}, 0.1);
  trail->Record({0, 0, 0}, 0.2);
  const std::vector<engine::RibbonPair> ribbon = trail->BuildRibbon({0, 0, -1}, 0.2);
  ASSERT_EQ(ribbon.size(), 3u);
  // Falling straight down seen from -Z: the ribbon spreads along X, in the viewer's plane.
  EXPECT_NEAR(glm::distance(ribbon[0].left, ribbon[0].right), 0.0f, 1e-5f) << "oldest point has no width";
  EXPECT_NEAR(glm::distance(ribbon[1].left, ribbon[1].right), 0.2f, 1e-5f);
  EXPECT_NEAR(glm::distance(ribbon[2].left, ribbon[2].right), 0.4f, 1e-5f) << "full width at the object";
  EXPECT_NEAR(ribbon[0].alpha, 0.0f, 1e-5f);
  EXPECT_NEAR(ribbon[1].alpha, 0.8f * 0.25f, 1e-5f) << "fades with the square of what is left";
  EXPECT_NEAR(ribbon[2].alpha, 0.8f, 1e-5f);
  for (const engine::RibbonPair& pair : ribbon) {
    EXPECT_FLOAT_EQ(pair.left.z, 0.0f);
    EXPECT_FLOAT_EQ(pair.right.z, 0.0f);
    EXPECT_NEAR(pair.left.x, -pair.right.x, 1e-6f);
  }
}

// A ball falling onto a piece: from the object back, every pair is narrower
// and fainter than the one before; once the object stops, the whole trail
// fades where it lies.
TEST_F(RenderTrail, TapersAndFadesFromTheObjectToItsTailAndFadesOutOnceStill) {
  engine::TrailRenderer& trail = MakeTrail();
  trail.width = 0.3f;
  trail.headAlpha = 0.6f;
  trail.time = 0.3f;
  for (int i = 0; i < 30; ++i) {
    const float t = static_cast<float>(i) / 60.0f;
    // The fall speeds up from about 0.035 to about 0.11 units a frame, so the spacing of the
    // points is uneven, unlike in the tests above.
    trail.GetTransform().SetPosition({0, -2.0f * t - 4.9f * t * t, 0});
    Frames(1);
  }
  const double now = runtime.Time().gameTime;
  const std::vector<engine::RibbonPair> ribbon = trail.BuildRibbon({0, 0, -1}, now);
  ASSERT_GE(ribbon.size(), 10u);
  auto widthOf = [](const engine::RibbonPair& p) { return glm::distance(p.left, p.right); };
  EXPECT_NEAR(widthOf(ribbon.back()), 0.3f, 0.03f);
  EXPECT_NEAR(ribbon.back().alpha, 0.6f, 0.06f);
  EXPECT_EQ(widthOf(ribbon.front()), 0.0f);
  EXPECT_EQ(ribbon.front().alpha, 0.0f);
  for (size_t i = 1; i < ribbon.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(widthOf(ribbon[i - 1]), widthOf(ribbon[i]));
    EXPECT_LT(ribbon[i - 1].alpha, ribbon[i].alpha);
  }
  // Half the trail's time later, without a move: every pair fainter still.
  const std::vector<engine::RibbonPair> later = trail.BuildRibbon({0, 0, -1}, now + 0.15);
  ASSERT_EQ(later.size(), ribbon.size());
  // Starts at 1 because the tail pair already has alpha 0 and cannot become fainter.
  for (size_t i = 1; i < ribbon.size(); ++i) EXPECT_LT(later[i].alpha, ribbon[i].alpha);
  // With half the time left the square law gives 0.6 * 0.25 = 0.15, under the bound of 0.18.
  EXPECT_LT(later.back().alpha, 0.6f * 0.3f);
}

}  // namespace
