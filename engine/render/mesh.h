#pragma once
// Triangle meshes made in code: positions and normals per vertex, three
// indices per triangle, and optionally per vertex the weights of the
// material's three accent colours ("_Accent1" to "_Accent3"; what the weights
// leave over is the main colour), which paints bands and dots on a shared
// mesh in whatever colours the material of the moment holds. A triangle is
// drawn in the colour of its last vertex, not a blend of its three, unless
// the mesh asks for smooth accent edges (below). The renderer draws both
// sides of a triangle, so nothing depends on the winding. A mesh is
// immutable once built and shared by every renderer that shows it; the GL
// renderer uploads each one once and keeps it while someone holds it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/math.h"

namespace engine {

struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
};

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // one per position, unit length
  std::vector<uint32_t> indices;
  std::vector<Vec3> accents;  // empty (all main colour) or one per position, each weight 0..1, summing to at most 1
  // Off: each triangle takes its last vertex's weights, so a colour stops at
  // a triangle's edge (a shape cut along its bands). On: the weights are
  // blended across each triangle and every accent is drawn wholly where its
  // weight is past one half and not at all below, with an anti-aliased edge
  // a pixel wide at any size, the higher accent over the lower where two
  // pass one half; a painted outline then follows the weights' ramp between
  // vertices, smooth, instead of stepping along the cells.
  bool smoothAccentEdges = false;

  size_t VertexCount() const { return positions.size(); }
  size_t TriangleCount() const { return indices.size() / 3; }
  // Axis-aligned box around the positions; all zero for an empty mesh.
  Bounds ComputeBounds() const;
  // The same box, worked out on first use and kept: for a mesh that no
  // longer changes, as every mesh a renderer shows (the view test asks for
  // it of every mesh in every frame).
  const Bounds& KeptBounds() const;

 private:
  mutable std::optional<Bounds> m_keptBounds;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace engine
