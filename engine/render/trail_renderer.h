#pragma once
// A ribbon behind a moving object (the ball's trails): the world positions
// it passed in the last `time` seconds of game time, drawn as a band that
// faces the camera, `width` wide at the object and narrowing to nothing at
// the oldest point. Coloured by the material's main colour.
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

class TrailRenderer : public RendererComponent {
 public:
  float time = 0.5f;  // seconds a point stays
  float width = 0.3f;
  float minVertexDistance = 0.05f;  // a point is added once the object moved this far

  const std::deque<TrailPoint>& Points() const { return m_points; }
  void Clear() { m_points.clear(); }
  // Drops points older than the window and records `position` if it moved far enough.
  void Record(const Vec3& position, double now);

  // Two vertices per point, oldest first, as a triangle strip facing along
  // `towardsViewer`; empty with fewer than two points.
  std::vector<Vec3> BuildRibbon(const Vec3& towardsViewer) const;

  static void Describe(TypeBuilder<TrailRenderer>& t);

 protected:
  ShaderKind DefaultShader() const override { return ShaderKind::Unlit; }
  void OnEnable() override { Clear(); }
  void OnLateUpdate() override;

 private:
  std::deque<TrailPoint> m_points;
};

}  // namespace engine
