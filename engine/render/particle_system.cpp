#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/runtime/fixed_step_poses.h"
#include "engine/runtime/scene_object.h"
#include "engine/runtime/time.h"

namespace engine {

void ParticleSystem::Play() {
  m_streaming = true;
  Emit(burstCount);
}

void ParticleSystem::Clear() {
  m_particles.clear();
  m_emissionDebt = 0.0f;
}

void ParticleSystem::OnUpdate() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Simulate(float seconds) {
  // Existing particles advance before the stream emits, so a new one stays at the origin with age
  // 0 until the next call.
  for (Particle& p : m_particles) {
    p.age += seconds;
    p.velocity.y -= gravity * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (m_streaming && emissionRate > 0.0f) {
    // The fraction carries over between calls: at 24 per second and steps of 0.0625 s the debt is
    // 1.5, so one particle is emitted and 0.5 stays; the next step reaches 2.0 and emits two.
    m_emissionDebt += emissionRate * seconds;
    const int due = static_cast<int>(m_emissionDebt);
    m_emissionDebt -= static_cast<float>(due);
    Emit(due);
  }
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  // From where the object is drawn: a stream behind the ball follows the
  // ball on screen, not its steps.
  const RigidPose from = DrawnFrame::Now().Pose(Owner());
  std::uniform_real_distribution<float> speedFactor(0.5f, 1.0f);
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = from.position;
    // Two draws in one expression would come in an order each compiler
    // picks (g++ and clang differ), and so would the particles: one statement each.
    const Vec3 direction = RandomDirection(from.rotation);
    p.velocity = direction * (speed * speedFactor(m_random));
    p.lifetime = std::max(lifetime, 1e-3f);
    m_particles.push_back(p);
  }
}

// Uniform over the cap of the unit sphere within spreadAngle of the object's up.
Vec3 ParticleSystem::RandomDirection(const Quat& facing) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const float minY = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
  const float y = minY + (1.0f - minY) * unit(m_random);
  const float around = glm::two_pi<float>() * unit(m_random);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
  return facing * Vec3(ring * std::cos(around), y, ring * std::sin(around));
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
  DescribeRenderer(t);
  t.Field("burstCount", &ParticleSystem::burstCount)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("speed", &ParticleSystem::speed)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("size", &ParticleSystem::size)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("spreadAngle", &ParticleSystem::spreadAngle)
      .Field("seed", &ParticleSystem::seed);
  t.Operation("Play", &ParticleSystem::Play);
}

ENGINE_REGISTER_COMPONENT(ParticleSystem)

}  // namespace engine
