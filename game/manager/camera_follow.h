#pragma once
// Moves the camera down after the ball, never up: a follow point tracks the
// ball's lowest height and the camera eases towards it with a critically
// damped spring on the physics step.
#include "engine/runtime/engine.h"

class CameraFollow : public engine::Component {
 public:
  float _smoothTime = 0.45f;
  float _offsetY = 2.0f;
  engine::Ref<engine::SceneObject> _ball;
  engine::Ref<engine::SceneObject> _target;
  engine::Vec3 _currentVelocity{0.0f};

  static void Describe(engine::TypeBuilder<CameraFollow>& t);

 protected:
  // The camera moves on physics steps: it is drawn between them.
  void OnEnable() override { engine::Runtime::Current().Poses().Track(Owner()); }
  void OnDisable() override { engine::Runtime::Current().Poses().Untrack(Owner()); }
  void OnUpdate() override;
  void OnPhysicsStep() override;
};

// One step of the critically damped approach of `current` to `target`
// (updates `velocity`); never overshoots the target.
engine::Vec3 SmoothDamp(const engine::Vec3& current, const engine::Vec3& target, engine::Vec3& velocity,
                        float smoothTime, float deltaTime);
