#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/runtime/fixed_step_poses.h"
#include "engine/runtime/runtime.h"

namespace engine {

// Where the object is drawn, so the ribbon meets the ball on screen.
void TrailRenderer::OnLateUpdate() { Record(DrawnFrame::Now().Position(Owner()), Runtime::Current().Time().gameTime); }

void TrailRenderer::Record(const Vec3& position, double now) {
  while (!m_points.empty() && now - m_points.front().time > static_cast<double>(time)) m_points.pop_front();
  // Pruning may just have emptied the deque, in which case the position is added even if the
  // object has not moved.
  if (m_points.empty() || glm::distance(m_points.back().position, position) >= minVertexDistance)
    m_points.push_back({position, now});
}

std::vector<RibbonPair> TrailRenderer::BuildRibbon(const Vec3& towardsViewer, double now) const {
  std::vector<RibbonPair> ribbon;
  if (m_points.size() < 2) return ribbon;
  ribbon.reserve(m_points.size());
  const size_t last = m_points.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 along = m_points[i == last ? i : i + 1].position - m_points[i == last ? i - 1 : i].position;
    Vec3 side = glm::cross(along, towardsViewer);
    const float length = glm::length(side);
    // Moving straight at the viewer leaves no visible side; any sideways direction will do.
    side = length > 1e-6f ? side / length : Vec3(1, 0, 0);
    // What is left of the point: by its age, and by its place along the
    // ribbon, so the oldest point comes to nothing even on a young trail.
    const float age = static_cast<float>(now - m_points[i].time);
    const float byAge = time > 0.0f ? 1.0f - age / time : 0.0f;
    const float byPlace = static_cast<float>(i) / static_cast<float>(last);
    const float left = std::clamp(std::min(byAge, byPlace), 0.0f, 1.0f);
    const float halfWidth = 0.5f * width * left;
    ribbon.push_back(
        {m_points[i].position - side * halfWidth, m_points[i].position + side * halfWidth, headAlpha * left * left});
  }
  return ribbon;
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& t) {
  DescribeRenderer(t);
  t.Field("time", &TrailRenderer::time)
      .Field("width", &TrailRenderer::width)
      .Field("headAlpha", &TrailRenderer::headAlpha)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance);
}

ENGINE_REGISTER_COMPONENT(TrailRenderer)

}  // namespace engine
