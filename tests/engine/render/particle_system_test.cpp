/*
 * Drives particle systems through bursts and continuous emission, on frames run by the fixture or
 * by calling Simulate directly. A burst appears in full on Play and ages with scaled game time,
 * while a system with an emission rate starts by itself and is emptied when its object is hidden.
 * Particles are kept in world space, so moving the object affects only later bursts.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "tests/support/runtime_fixture.h"

namespace {

class RenderParticleSystem : public testsupport::RuntimeTest {
 protected:
  engine::ParticleSystem& MakeSystem(const engine::Vec3& at = engine::Vec3(0.0f)) {
    engine::SceneObject* o = engine::CreateObject("Burst");
    o->GetTransform().SetPosition(at);
    return *o->AddComponent<engine::ParticleSystem>();
  }
};

TEST_F(RenderParticleSystem, BurstLivesItsLifetimeOnGameTime) {
  engine::ParticleSystem& burst = MakeSystem();
  burst.burstCount = 10;
  burst.lifetime = 0.5f;
  Frames(1);
  EXPECT_FALSE(burst.IsPlaying()) << "a burst system waits for Play()";
  burst.Play();
  // Counted before another frame runs: Play itself creates all ten.
  EXPECT_EQ(burst.ParticleCount(), 10u);
  RunFor(0.4f);
  EXPECT_TRUE(burst.IsPlaying());
  EXPECT_EQ(burst.ParticleCount(), 10u);
  // Paused game time holds the burst where it is.
  engine::Time::SetTimeScale(0.0f);
  // Twice the lifetime passes here, but at time scale 0 none of it ages the particles.
  RunFor(1.0f);
  EXPECT_EQ(burst.ParticleCount(), 10u);
  engine::Time::SetTimeScale(1.0f);
  // Brings the game time since Play to 0.4 + 0.15 = 0.55, just past the lifetime of 0.5.
  RunFor(0.15f);
  EXPECT_FALSE(burst.IsPlaying());
  EXPECT_EQ(burst.ParticleCount(), 0u);
}

TEST_F(RenderParticleSystem, ParticlesStartAtTheObjectAndFlyWithinTheirSpeed) {
  engine::ParticleSystem& burst = MakeSystem({1, 2, 3});
  burst.speed = 4.0f;
  burst.spreadAngle = 60.0f;  // a fountain: never below 30 degrees above the horizon
  burst.Play();
  for (const engine::Particle& p : burst.Particles()) {
    EXPECT_EQ(p.position, engine::Vec3(1, 2, 3));
    const float speed = glm::length(p.velocity);
    EXPECT_GE(speed, 2.0f - 1e-4f);
    EXPECT_LE(speed, 4.0f + 1e-4f);
    // The angle is measured from straight up: cos 60 is 0.5, so at least half of the speed points
    // upwards.
    EXPECT_GE(p.velocity.y / speed, std::cos(glm::radians(60.0f)) - 1e-4f);
  }
  burst.Simulate(0.1f);
  for (const engine::Particle& p : burst.Particles()) EXPECT_GT(p.position.y, 2.0f);
}

TEST_F(RenderParticleSystem, BurstsOverlapAndBurstsStayInWorldSpace) {
  engine::ParticleSystem& burst = MakeSystem();
  burst.lifetime = 1.0f;
  // At speed 0 the particles stay where they were born, so a position tells which burst it belongs
  // to.
  burst.speed = 0.0f;
  burst.Play();
  RunFor(0.6f);
  burst.GetTransform().SetPosition({0, -5, 0});
  burst.Play();
  EXPECT_EQ(burst.ParticleCount(), 2u * static_cast<size_t>(burst.burstCount));
  // Older particles come first, so the front one is from the first burst.
  EXPECT_EQ(burst.Particles().front().position, engine::Vec3(0.0f)) << "first burst stays where it happened";
  // The first burst is now 1.1 old and gone, the second only 0.5.
  RunFor(0.5f);
  EXPECT_EQ(burst.ParticleCount(), static_cast<size_t>(burst.burstCount)) << "only the second burst is left";
}

TEST_F(RenderParticleSystem, StreamEmitsAtItsRateWhileShownAndClearsWhenHidden) {
  engine::ParticleSystem& stream = MakeSystem();
  stream.emissionRate = 30.0f;
  // Longer than the whole test, so no particle expires and the count equals the number emitted.
  stream.lifetime = 10.0f;
  RunFor(1.0f);
  EXPECT_NEAR(static_cast<double>(stream.ParticleCount()), 30.0, 1.0);
  stream.Owner().SetActive(false);
  EXPECT_EQ(stream.ParticleCount(), 0u);
  EXPECT_FALSE(stream.IsPlaying());
  stream.Owner().SetActive(true);
  RunFor(0.5f);
  // Half a second at 30 gives 15; had hiding only paused the stream, there would be about 45.
  EXPECT_NEAR(static_cast<double>(stream.ParticleCount()), 15.0, 1.0);
}

TEST_F(RenderParticleSystem, SameSeedGivesTheSameBurst) {
  engine::ParticleSystem& a = MakeSystem();
  engine::ParticleSystem& b = MakeSystem();
  a.Play();
  b.Play();
  ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
  // Compared exactly: a generator shared by the two systems would give the second burst other
  // velocities.
  for (size_t i = 0; i < a.ParticleCount(); ++i) EXPECT_EQ(a.Particles()[i].velocity, b.Particles()[i].velocity);
}

}  // namespace
