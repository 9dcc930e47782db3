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
  EXPECT_NEAR(static_cast<double>(points.size()), 26.0, 1.0);
  EXPECT_NEAR(points.back().position.y, -6.0f, 1e-4f);
  EXPECT_LE(runtime.Time().gameTime - points.front().time, 0.5 + 1e-6);
}

TEST_F(RenderTrail, StandingStillAddsNothingAndTheTrailRunsOut) {
  engine::TrailRenderer& trail = MakeTrail();
  Frames(30, 0.02f);
  EXPECT_EQ(trail.Points().size(), 1u);
  RunFor(1.0f);
  EXPECT_LE(trail.Points().size(), 1u);
  EXPECT_TRUE(trail.BuildRibbon({0, 0, -1}).empty());
}

TEST_F(RenderTrail, ShowingTheObjectAgainStartsAFreshTrail) {
  engine::TrailRenderer& trail = MakeTrail();
  for (int i = 0; i < 5; ++i) {
    trail.GetTransform().SetPosition({0, static_cast<float>(i), 0});
    Frames(1);
  }
  trail.Owner().SetActive(false);
  trail.GetTransform().SetPosition({0, 50, 0});
  trail.Owner().SetActive(true);
  Frames(1);
  ASSERT_EQ(trail.Points().size(), 1u) << "no streak from the old position to the new one";
  EXPECT_EQ(trail.Points().front().position, Vec3(0, 50, 0));
}

TEST(RenderTrailRibbon, FacesTheViewerAndNarrowsToTheTail) {
  engine::Runtime runtime;
  engine::TrailRenderer* trail = engine::CreateObject("Trail")->AddComponent<engine::TrailRenderer>();
  trail->width = 0.4f;
  trail->Record({0, 2, 0}, 0.0);
  trail->Record({0, 1, 0}, 0.1);
  trail->Record({0, 0, 0}, 0.2);
  const std::vector<Vec3> strip = trail->BuildRibbon({0, 0, -1});
  ASSERT_EQ(strip.size(), 6u);
  // Falling straight down seen from -Z: the ribbon spreads along X, in the viewer's plane.
  EXPECT_NEAR(glm::distance(strip[0], strip[1]), 0.0f, 1e-5f) << "oldest point has no width";
  EXPECT_NEAR(glm::distance(strip[2], strip[3]), 0.2f, 1e-5f);
  EXPECT_NEAR(glm::distance(strip[4], strip[5]), 0.4f, 1e-5f) << "full width at the object";
  for (const Vec3& v : strip) EXPECT_FLOAT_EQ(v.z, 0.0f);
}

}  // namespace
