#pragma once
// Bursts of small discs (the bounce and death effects) and a steady stream
// (the power-mode trail). Play() emits `burstCount` particles where the
// object is drawn (fixed_step_poses.h); `emissionRate` > 0 emits that many per second while the
// component runs. Particles live in world space, so a burst stays where it
// happened while its object moves on; they shrink and fade to nothing over
// their lifetime and take their colour from the material's main colour.
//
// Simulated on game time in OnUpdate, with or without a GL renderer, so
// tests see IsPlaying() and ParticleCount(). Hiding the object clears it.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/renderer_component.h"

namespace engine {

struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;

  float LifeFraction() const { return age / lifetime; }
};

class ParticleSystem : public RendererComponent {
 public:
  int burstCount = 12;
  float emissionRate = 0.0f;   // particles per second while running
  float speed = 3.0f;          // each particle gets between half and all of it
  float lifetime = 0.5f;       // seconds
  float size = 0.15f;          // world units across at birth
  float gravity = 0.0f;        // downward acceleration, units per second squared
  float spreadAngle = 180.0f;  // degrees around the object's up; 180 is every direction
  uint32_t seed = 1;           // own generator: effects never disturb the game's random draws

  void Play();
  // Stops the stream; particles already out live their lifetime.
  void Stop() { m_streaming = false; }
  void Clear();
  // Particles alive, or a stream running.
  bool IsPlaying() const { return !m_particles.empty() || (m_streaming && emissionRate > 0.0f); }
  size_t ParticleCount() const { return m_particles.size(); }
  const std::vector<Particle>& Particles() const { return m_particles; }
  // Advances by `seconds` of game time; OnUpdate calls it with the frame's delta.
  void Simulate(float seconds);

  static void Describe(TypeBuilder<ParticleSystem>& t);

 protected:
  ShaderKind DefaultShader() const override { return ShaderKind::Particle; }
  void OnCreate() override { m_random.seed(seed); }
  void OnEnable() override { m_streaming = true; }
  void OnDisable() override {
    Clear();
    m_streaming = false;
  }
  void OnUpdate() override;

 private:
  void Emit(int count);
  // Around `facing`'s up.
  Vec3 RandomDirection(const Quat& facing);

  std::vector<Particle> m_particles;
  std::minstd_rand m_random;
  float m_emissionDebt = 0.0f;  // fraction of a particle owed by the stream
  bool m_streaming = true;
};

}  // namespace engine
