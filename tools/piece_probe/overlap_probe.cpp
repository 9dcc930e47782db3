/*
 * Measures how far a ball reaches into ring pieces and keeps a verdict over successive physics
 * steps. Each look gathers the standing safe pieces near the ball's height, turns the ball's
 * centre into each piece's own frame and takes its distance to an annular sector of the piece's
 * thickness. Overlaps that are too deep are carried from one look to the next, so See has to be
 * called once per step, in order.
 */
#include "tools/piece_probe/overlap_probe.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"

namespace pieceprobe {
namespace {

// Signed distance in the horizontal plane from (x, z) to an annular sector
// centred on +X: positive outside, negative inside.
float FootprintDistance(const Velt::Core::RingPieceShape& shape, float x, float z) {
  // The sector is symmetric about +X, so the angle is folded onto one half and compared with half
  // the sweep.
  const float rho = std::hypot(x, z);
  const float angle = std::fabs(std::atan2(z, x));
  const float half = glm::radians(0.5f * shape.sweep);
  if (angle <= half) {
    const float radial = std::max(shape.innerRadius - rho, rho - shape.outerRadius);
    if (radial > 0.0f) return radial;
    // The distance to the end's edge. The sine is capped at 90 degrees because it falls again
    // beyond that, which would make a point far round the ring seem close to the end.
    const float toEnd = rho * std::sin(std::min(half - angle, glm::half_pi<float>()));
    return std::max(radial, -toEnd);
  }
  // Beyond an end: the distance to that end's edge, a radial segment.
  const engine::Vec2 direction(std::cos(half), std::sin(half));
  const engine::Vec2 point(x, std::fabs(z));
  const float along = std::clamp(glm::dot(point, direction), shape.innerRadius, shape.outerRadius);
  return glm::length(point - direction * along);
}

}  // namespace

float DepthIn(const engine::SceneObject& piece, const Velt::Core::RingPieceShape& shape, const engine::Vec3& centre,
              float radius) {
  const engine::Vec3 local = piece.GetTransform().InverseTransformPoint(centre);
  const engine::Vec2 outside(FootprintDistance(shape, local.x, local.z), std::fabs(local.y) - 0.5f * shape.thickness);
  // Joins footprint and height: the larger one when both are negative, the straight distance to
  // the rim when both are positive. With (-0.1, -0.05) the distance is -0.05, so a radius of 0.25
  // gives a depth of 0.3; a depth above the radius means the centre is inside.
  const float distance = std::min(std::max(outside.x, outside.y), 0.0f) + glm::length(glm::max(outside, 0.0f));
  return radius - distance;
}

std::vector<engine::SceneObject*> StandingSafePieces(float y, float reach) {
  std::vector<engine::SceneObject*> pieces;
  for (auto* shape : engine::Runtime::Current().FindObjectsOfType<Velt::Core::RingPieceShape>()) {
    engine::SceneObject& piece = shape->Owner();
    // A piece with a rigid body of its own counts as broken off.
    if (!piece.CompareTag("Ground") || piece.GetComponent<engine::RigidBody>()) continue;
    if (std::fabs(piece.GetTransform().Position().y - y) <= reach) pieces.push_back(&piece);
  }
  return pieces;
}

void OverlapProbe::See(const engine::Vec3& centre, float radius) {
  std::vector<Sinking> sinking;
  for (engine::SceneObject* piece : StandingSafePieces(centre.y, 1.0f)) {
    const auto& shape = *piece->GetComponent<Velt::Core::RingPieceShape>();
    const float depth = DepthIn(*piece, shape, centre, radius);
    m_verdict.deepest = std::max(m_verdict.deepest, depth);
    if (depth > radius) m_verdict.centreInside = true;
    if (depth <= kSunkDepth) continue;
    const bool aboveMiddle = piece->GetTransform().InverseTransformPoint(centre).y >= 0.0f;
    auto it = std::ranges::find_if(m_sinking, [piece](const Sinking& s) { return s.piece == piece; });
    // A piece already in the list keeps its step count and the side it was entered from; a
    // shallower step drops it, so depths of 0.12, 0.05 and 0.12 never reach two steps.
    Sinking now = it == m_sinking.end() ? Sinking{piece, 0, aboveMiddle} : *it;
    if (++now.steps >= 2) m_verdict.sank = true;
    sinking.push_back(now);
  }
  // A sinking that ended: out below the middle after entering above it is a fall through.
  for (const Sinking& was : m_sinking) {
    if (std::ranges::any_of(sinking, [&](const Sinking& s) { return s.piece == was.piece; })) continue;
    if (was.steps < 2 || !was.enteredAboveMiddle) continue;
    const engine::SceneObject* piece = was.piece;
    // The remembered pointer is only compared with pieces found now, never followed, since the
    // piece may be gone. The reach is wider than above so that a piece the ball has just left is
    // still found.
    for (engine::SceneObject* standing : StandingSafePieces(centre.y, 2.0f))
      if (standing == piece && standing->GetTransform().InverseTransformPoint(centre).y < 0.0f)
        m_verdict.fellThrough = true;
  }
  m_sinking = std::move(sinking);
}

}  // namespace pieceprobe
