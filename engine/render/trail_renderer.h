#pragma once
// A ribbon behind a moving object (the ball's trail): the world positions
// it was drawn at (fixed_step_poses.h) in the last `time` seconds of game time, drawn as a band that
// faces the camera. It tapers and fades along its length: `width` wide and
// `headAlpha` opaque (times the material's main colour) at the object,
// narrowing to nothing at the oldest point and fading with the square of
// what is left of each point's time, so most of it is faint and the object
// leaves a streak that thins out rather than a solid spike. A trail that
// stops moving fades away where it is. Coloured by the material's main colour.
//
// Showing the object again starts a fresh trail, so a ball lifted while its
// trail was hidden does not draw a streak across the jump.
#include <deque>
#include <vector>

#include "engine/render/renderer_component.h"

namespace engine {

struct TrailPoint {
  Vec3 position{0.0f};
  double time = 0.0;  // game time when recorded
};

// One cross-section of the ribbon: its two edges and its opacity (0 to 1,
// times the material's alpha).
struct RibbonPair {
  Vec3 left{0.0f};
  Vec3 right{0.0f};
  float alpha = 0.0f;
};

class TrailRenderer : public RendererComponent {
 public:
  float time = 0.5f;  // seconds a point stays
  float width = 0.3f;
  float headAlpha = 1.0f;
  float minVertexDistance = 0.05f;  // a point is added once the object moved this far

  const std::deque<TrailPoint>& Points() const { return m_points; }
  void Clear() { m_points.clear(); }
  // Drops points older than the window and records `position` if it moved far enough.
  void Record(const Vec3& position, double now);

  // One pair per point, oldest first, facing along `towardsViewer`, as seen
  // at game time `now`; empty with fewer than two points.
  std::vector<RibbonPair> BuildRibbon(const Vec3& towardsViewer, double now) const;

  static void Describe(TypeBuilder<TrailRenderer>& t);

 protected:
  ShaderKind DefaultShader() const override { return ShaderKind::Unlit; }
  void OnEnable() override { Clear(); }
  void OnLateUpdate() override;

 private:
  std::deque<TrailPoint> m_points;
};

}  // namespace engine
