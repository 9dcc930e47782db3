#pragma once
// Moves the camera down after the ball, never up: a follow point tracks the
// ball's lowest height and the camera eases towards it with a critically
// damped spring on the physics step. The ball's death shakes the view
// briefly: an offset on top of the followed position, kept out of the
// spring's state, so the camera follows after a shake exactly as it would
// have without one.
#include "engine/runtime/engine.h"

class CameraFollow : public engine::Component {
 public:
  float _smoothTime = 0.45f;
  float _offsetY = 2.0f;
  engine::Ref<engine::SceneObject> _ball;
  engine::Ref<engine::SceneObject> _target;
  engine::Vec3 _currentVelocity{0.0f};
  // The shake's reach at its start, in world units (16 pixels on a
  // 1920-pixel-tall screen that shows 12 units of height), and its length.
  float _shakeAmplitude = 0.1f;
  float _shakeSeconds = 0.35f;

  static void Describe(engine::TypeBuilder<CameraFollow>& t);

  // Starts the shake again from its full reach.
  void Shake();
  bool Shaking() const { return m_shakeAge >= 0.0f; }
  // What the shake adds to the followed position as the camera stands now.
  engine::Vec3 ShakeOffset() const { return m_shakeOffset; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

 private:
  // Advances the shake by one step and returns its offset there.
  engine::Vec3 StepShake(float deltaTime);

  float m_shakeAge = -1.0f;  // seconds into the shake; negative: none
  engine::Vec3 m_shakeOffset{0.0f};
};

// One step of the critically damped approach of `current` to `target`
// (updates `velocity`); never overshoots the target.
engine::Vec3 SmoothDamp(const engine::Vec3& current, const engine::Vec3& target, engine::Vec3& velocity,
                        float smoothTime, float deltaTime);

// The offset of a shake `age` seconds into its `seconds`: sideways and up
// and down at two unrelated rates, within `amplitude` and fading to nothing.
engine::Vec3 ShakeOffsetAt(float age, float seconds, float amplitude);
