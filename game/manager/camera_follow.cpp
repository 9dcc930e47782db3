#include "game/manager/camera_follow.h"

#include <algorithm>
#include <cmath>

#include "game/core/ball.h"

void CameraFollow::Describe(engine::TypeBuilder<CameraFollow>& t) {
  t.Field("_smoothTime", &CameraFollow::_smoothTime)
      .Field("_offsetY", &CameraFollow::_offsetY)
      .Field("_ball", &CameraFollow::_ball)
      .Field("_target", &CameraFollow::_target)
      .Field("_shakeAmplitude", &CameraFollow::_shakeAmplitude)
      .Field("_shakeSeconds", &CameraFollow::_shakeSeconds);
}

// The camera moves on physics steps: it is drawn between them.
void CameraFollow::OnEnable() {
  engine::Runtime::Current().Poses().Track(Owner());
  Velt::Core::Ball::OnPlayerDeath.Subscribe(this, &CameraFollow::Shake);
}

void CameraFollow::OnDisable() {
  engine::Runtime::Current().Poses().Untrack(Owner());
  Velt::Core::Ball::OnPlayerDeath.Unsubscribe(this, &CameraFollow::Shake);
}

void CameraFollow::Shake() { m_shakeAge = 0.0f; }

void CameraFollow::OnUpdate() {
  if (!_ball || !_target) return;
  const engine::Vec3 ball = _ball->GetTransform().Position();
  if (ball.y < _target->GetTransform().Position().y) _target->GetTransform().SetPosition(ball);
}

void CameraFollow::OnPhysicsStep() {
  if (!_target) return;
  engine::Transform& self = GetTransform();
  const float dt = engine::Time::DeltaTime();
  // The spring works on the followed position, the camera's own less the
  // shake it was given last step.
  const engine::Vec3 current = self.Position() - m_shakeOffset;
  const engine::Vec3 desired(current.x, _target->GetTransform().Position().y + _offsetY, current.z);
  const engine::Vec3 followed = SmoothDamp(current, desired, _currentVelocity, _smoothTime, dt);
  m_shakeOffset = StepShake(dt);
  self.SetPosition(followed + m_shakeOffset);
}

engine::Vec3 CameraFollow::StepShake(float deltaTime) {
  if (m_shakeAge < 0.0f) return engine::Vec3(0.0f);
  m_shakeAge += deltaTime;
  if (m_shakeAge >= _shakeSeconds) {
    m_shakeAge = -1.0f;
    return engine::Vec3(0.0f);
  }
  return ShakeOffsetAt(m_shakeAge, _shakeSeconds, _shakeAmplitude);
}

engine::Vec3 ShakeOffsetAt(float age, float seconds, float amplitude) {
  if (age < 0.0f || age >= seconds || seconds <= 0.0f) return engine::Vec3(0.0f);
  // Well below half the physics rate (50 steps a second), so each swing
  // spans several steps; it kicks aside and down first, as if knocked by
  // the impact, and the quadratic fade lets it end without a jolt.
  constexpr float kSidewaysHz = 9.0f, kUpDownHz = 6.5f, kTwoPi = 6.2831853f;
  const float left = 1.0f - age / seconds;
  const float reach = amplitude * left * left;
  return {reach * std::sin(kTwoPi * kSidewaysHz * age), -0.6f * reach * std::sin(kTwoPi * kUpDownHz * age), 0.0f};
}

engine::Vec3 SmoothDamp(const engine::Vec3& current, const engine::Vec3& target, engine::Vec3& velocity,
                        float smoothTime, float deltaTime) {
  // The floor keeps the division below from failing on a zero or negative time.
  const float s = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / s;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: smoothTime 0.45 and a step of 0.02 give x of about
  // 0.089 and k of about 0.915.
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const engine::Vec3 change = current - target;
  const engine::Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * k;
  engine::Vec3 output = target + (change + temp) * k;
  // A positive product means the step went past the target: from 0 towards 10, an output of 10.2
  // gives 10 * 0.2 = 2. It lands on the target and drops its speed, so it does not swing back.
  if (glm::dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = engine::Vec3(0.0f);
  }
  return output;
}

ENGINE_REGISTER_COMPONENT(CameraFollow)
