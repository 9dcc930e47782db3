/*
 * Remembers which pieces the ball touches and adds up the time it stays almost still on them.
 * Touch and Release edit one list, Step prunes it and runs the timer from it, and Supports turns
 * its stored points back into world space.
 */
#include "game/core/ball_rest_watch.h"

#include <algorithm>
#include <cmath>

namespace Velt::Core {

void BallRestWatch::Touch(engine::SceneObject& piece, const engine::Vec3& point) {
  m_touching.push_back({engine::Ref<engine::SceneObject>(&piece), piece.GetTransform().InverseTransformPoint(point)});
}

void BallRestWatch::Release(const engine::Ref<engine::SceneObject>& other) {
  // One contact per begin: a piece touched twice stays until both end.
  auto it = std::ranges::find_if(m_touching, [&](const Touching& t) { return other && t.piece.Get() == other.Get(); });
  if (it != m_touching.end()) m_touching.erase(it);
  std::erase_if(m_touching, [](const Touching& t) { return !t.piece; });
}

void BallRestWatch::Clear() {
  m_touching.clear();
  m_heldFor = 0.0f;
}

bool BallRestWatch::Step(float verticalSpeed, float seconds) {
  // A piece destroyed while touched would otherwise keep the list filled and the timer running.
  std::erase_if(m_touching, [](const Touching& t) { return !t.piece; });
  if (m_touching.empty() || std::fabs(verticalSpeed) >= kStillSpeed) {
    m_heldFor = 0.0f;
    return false;
  }
  m_heldFor += seconds;
  // The small slack absorbs float rounding: five steps of 0.02 s may sum to just under 0.1 and
  // would then need a sixth.
  if (m_heldFor + 1e-4f < kHeldSeconds) return false;
  m_heldFor = 0.0f;
  return true;
}

std::vector<BallRestWatch::Support> BallRestWatch::Supports() const {
  std::vector<Support> supports;
  for (const Touching& t : m_touching)
    if (engine::SceneObject* piece = t.piece.Get())
      supports.push_back({piece, piece->GetTransform().TransformPoint(t.localPoint)});
  return supports;
}

}  // namespace Velt::Core
