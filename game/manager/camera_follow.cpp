#include "game/manager/camera_follow.h"

#include <algorithm>

void CameraFollow::Describe(engine::TypeBuilder<CameraFollow>& t) {
  t.Field("_smoothTime", &CameraFollow::_smoothTime)
      .Field("_offsetY", &CameraFollow::_offsetY)
      .Field("_ball", &CameraFollow::_ball)
      .Field("_target", &CameraFollow::_target);
}

void CameraFollow::OnUpdate() {
  if (!_ball || !_target) return;
  const engine::Vec3 ball = _ball->GetTransform().Position();
  if (ball.y < _target->GetTransform().Position().y) _target->GetTransform().SetPosition(ball);
}

void CameraFollow::OnPhysicsStep() {
  if (!_target) return;
  engine::Transform& self = GetTransform();
  const engine::Vec3 current = self.Position();
  const engine::Vec3 desired(current.x, _target->GetTransform().Position().y + _offsetY, current.z);
  self.SetPosition(SmoothDamp(current, desired, _currentVelocity, _smoothTime, engine::Time::DeltaTime()));
}

engine::Vec3 SmoothDamp(const engine::Vec3& current, const engine::Vec3& target, engine::Vec3& velocity,
                        float smoothTime, float deltaTime) {
  const float s = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / s;
  const float x = omega * deltaTime;
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const engine::Vec3 change = current - target;
  const engine::Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * k;
  engine::Vec3 output = target + (change + temp) * k;
  if (glm::dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = engine::Vec3(0.0f);
  }
  return output;
}

ENGINE_REGISTER_COMPONENT(CameraFollow)
