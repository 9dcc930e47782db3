#pragma once
// Keeps the ball from ever coming to rest on a safe piece. The ball never
// moves sideways, so a contact the landing rule does not take for a landing
// (a corner met at a flat angle, counted as a side hit; a face the turning
// tower slides in under the ball, whose contact began as a side hit) can
// hold it up for as long as the contact lasts, with nothing to make it
// bounce. The watch keeps the safe pieces the ball touches and tells when
// one of them has held it still for a moment: that is a landing.
#include <vector>

#include "engine/runtime/engine.h"

namespace Velt::Core {

class BallRestWatch {
 public:
  // Slower than this, up or down, the ball is held; a free fall passes
  // through the band only at the top of a bounce, clear of every piece.
  static constexpr float kStillSpeed = 0.5f;
  // Held this long while touching a safe piece, the ball lands on it.
  static constexpr float kHeldSeconds = 0.1f;

  struct Support {
    engine::SceneObject* piece;
    engine::Vec3 point;  // where the contact began, moved with the piece since
  };

  // A contact with a safe piece began at `point`.
  void Touch(engine::SceneObject& piece, const engine::Vec3& point);
  // A contact ended; `other` may be gone already.
  void Release(const engine::Ref<engine::SceneObject>& other);
  void Clear();

  // Advances the watch by one physics step of `seconds` with the ball's
  // vertical speed; true once the ball has been held still for kHeldSeconds
  // while touching a safe piece (the count then starts again).
  bool Step(float verticalSpeed, float seconds);
  // The safe pieces touched now, each with its contact point in world space.
  std::vector<Support> Supports() const;

 private:
  struct Touching {
    engine::Ref<engine::SceneObject> piece;
    engine::Vec3 localPoint{0.0f};  // in the piece's own space: it turns with the tower
  };
  std::vector<Touching> m_touching;
  float m_heldFor = 0.0f;
};

}  // namespace Velt::Core
