/*
 * Finds a mesh's box by folding min and max over its positions.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

Bounds Mesh::ComputeBounds() const {
  if (positions.empty()) return {};
  // Seeded from a vertex, not zero, so the origin doesn't stretch the box.
  Bounds b{positions.front(), positions.front()};
  for (const Vec3& p : positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

const Bounds& Mesh::KeptBounds() const {
  if (!m_keptBounds) m_keptBounds = ComputeBounds();
  return *m_keptBounds;
}

}  // namespace engine
