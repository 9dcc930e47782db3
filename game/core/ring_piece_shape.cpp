/*
 * Turns a few numbers into a ring piece's drawn mesh, its collision hull and an overlap test
 * against a ball. OnCreate checks the numbers, builds one sector definition and fills renderer and
 * collider from caches shared by equal shapes. OverlapOf works from the same cached hull points as
 * the collider, in the piece's own space. Paint changes the mesh alone.
 */
#include "game/core/ring_piece_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"

namespace Velt::Core {
namespace {

using ShapeKey = std::tuple<float, float, float, float, int>;
using PaintedShapeKey = std::tuple<float, float, float, float, int, std::string>;

// Every piece of one shape and paint shares one mesh: a tower holds hundreds of them.
engine::MeshRef SharedSectorMesh(const engine::AnnularSectorDef& def, const std::string& paint) {
  // Weak pointers let a mesh go with its last user; the next request finds the entry expired and
  // builds it again. The paint name is in the key because the colours are part of the mesh.
  static std::map<PaintedShapeKey, std::weak_ptr<const engine::Mesh>> cache;
  const PaintedShapeKey key{def.innerRadius, def.outerRadius, def.thickness, def.sweep, def.segments, paint};
  if (auto mesh = cache[key].lock()) return mesh;
  auto mesh = std::make_shared<const engine::Mesh>(engine::BuildAnnularSector(def));
  cache[key] = mesh;
  return mesh;
}

// The outer arc's points top and bottom plus the inner corners: the convex
// hull then follows the outer rim, and only the (hidden) inner side is a chord.
std::vector<engine::Vec3> HullPoints(const engine::AnnularSectorDef& def) {
  std::vector<engine::Vec3> points;
  const float half = def.thickness * 0.5f;
  auto direction = [](float degrees) {
    const float a = glm::radians(degrees);
    // The minus sign follows rotation about +Y, where 90 degrees points along -Z; BallShadow
    // measures its angles the same way.
    return engine::Vec3(std::cos(a), 0.0f, -std::sin(a));
  };
  // Both ends of the arc are included: 6 segments give 7 directions and 14 points, and the inner
  // corners bring the total to 18.
  for (int i = 0; i <= def.segments; ++i) {
    const engine::Vec3 d =
        direction(def.startAngle + def.sweep * static_cast<float>(i) / static_cast<float>(def.segments));
    points.push_back(d * def.outerRadius + engine::Vec3(0, half, 0));
    points.push_back(d * def.outerRadius - engine::Vec3(0, half, 0));
  }
  for (float angle : {def.startAngle, def.startAngle + def.sweep}) {
    points.push_back(direction(angle) * def.innerRadius + engine::Vec3(0, half, 0));
    points.push_back(direction(angle) * def.innerRadius - engine::Vec3(0, half, 0));
  }
  return points;
}

// Computed once per shape: a tower's hundreds of pieces come in a few shapes.
const std::vector<engine::Vec3>& SharedHullPoints(const engine::AnnularSectorDef& def) {
  static std::map<ShapeKey, std::vector<engine::Vec3>> cache;
  // The start angle can stay out of the key because Def derives it from the sweep.
  const ShapeKey key{def.innerRadius, def.outerRadius, def.thickness, def.sweep, def.segments};
  auto it = cache.find(key);
  // References into a std::map stay valid when more shapes are added, so callers may hold the
  // result.
  if (it == cache.end()) it = cache.emplace(key, HullPoints(def)).first;
  return it->second;
}

// The distance in the horizontal plane from (x, z) to the collider's outline
// seen from above: the outer arc's points, then the inner corners, as the
// hull's points lie; 0 inside it.
float OutlineDistance(const engine::AnnularSectorDef& def, float x, float z) {
  std::vector<engine::Vec2> outline;
  // The top points alone give the outline, as the bottom ones repeat it. This needs a positive
  // thickness, or the list stays empty and the swap below has nothing to index; OverlapOf checks
  // that first.
  for (const engine::Vec3& p : SharedHullPoints(def))
    if (p.y > 0.0f) outline.emplace_back(p.x, p.z);
  // The inner corners come start first; the outline runs back along them.
  std::swap(outline[outline.size() - 2], outline.back());
  const engine::Vec2 q(x, z);
  float nearest = std::numeric_limits<float>::max();
  bool left = false, right = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const engine::Vec2 a = outline[i];
    const engine::Vec2 edge = outline[(i + 1) % outline.size()] - a;
    const float cross = edge.x * (q.y - a.y) - edge.y * (q.x - a.x);
    (cross > 0.0f ? left : right) = true;
    // The clamp keeps the nearest point on the edge itself: beyond either end the distance is
    // taken to the corner.
    const float along = std::clamp(glm::dot(q - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::length(q - (a + edge * along)));
  }
  // Inside a convex outline a point lies on the same side of every edge.
  return left && right ? nearest : 0.0f;
}

}  // namespace

void RingPieceShape::Describe(engine::TypeBuilder<RingPieceShape>& t) {
  t.Field("innerRadius", &RingPieceShape::innerRadius)
      .Field("outerRadius", &RingPieceShape::outerRadius)
      .Field("thickness", &RingPieceShape::thickness)
      .Field("sweep", &RingPieceShape::sweep)
      .Field("segments", &RingPieceShape::segments)
      .Field("paint", &RingPieceShape::paint);
}

std::optional<engine::SectorPaint> RingPieceShape::PaintFor(std::string_view name, float innerRadius, float outerRadius,
                                                            float thickness) {
  // Each vector holds one weight per accent colour, x for accent 1, y for 2 and z for 3. A zero
  // vector leaves the main colour.
  const engine::Vec3 rind(1, 0, 0), pith(0, 1, 0), seed(0, 0, 1);
  const float width = outerRadius - innerRadius;
  engine::SectorPaint paint;
  if (name == "Slice") {
    // The radii must rise from band to band. For a piece from 1 to 2.5 the width is 1.5 and they
    // fall at 1.12, 1.3, 2.2, 2.29 and 2.5.
    paint.topBands = {{innerRadius + 0.08f * width, pith * 0.55f},
                      {innerRadius + 0.2f * width, pith * 0.25f},
                      {outerRadius - 0.2f * width, engine::Vec3(0.0f)},
                      {outerRadius - 0.14f * width, pith},
                      {outerRadius, rind}};
    paint.outerWall = rind;
    paint.innerWall = pith * 0.4f;
    paint.ends = pith * 0.15f;
    paint.dotRadius = innerRadius + 0.45f * width;
    paint.dotSize = 0.05f * width;
    paint.dotAccent = seed;
    return paint;
  }
  if (name == "Glass") {
    const engine::Vec3 core(1, 0, 0), streak(0, 1, 0);
    paint.topBands = {{outerRadius - 0.09f * width, engine::Vec3(0.0f)}, {outerRadius - 0.03f * width, streak}};
    paint.ends = streak * 0.35f;
    paint.coreInset = 0.25f * thickness;
    paint.coreAccent = core;
    return paint;
  }
  if (name != "Plain") engine::LogWarning("game", "ring piece paint '" + std::string(name) + "' is unknown; plain");
  return std::nullopt;
}

// An inner radius of 0 and a full circle are allowed. At least one segment is needed because
// HullPoints divides by the count.
bool RingPieceShape::Possible() const {
  return innerRadius >= 0.0f && outerRadius > innerRadius && thickness > 0.0f && sweep > 0.0f && sweep <= 360.0f &&
         segments >= 1;
}

engine::AnnularSectorDef RingPieceShape::Def() const {
  engine::AnnularSectorDef def;
  def.innerRadius = innerRadius;
  def.outerRadius = outerRadius;
  def.thickness = thickness;
  // Half the sweep lies on either side of +X: 30 degrees run from -15 to 15. BallShadow takes +X
  // as the piece's middle and depends on this.
  def.startAngle = -sweep * 0.5f;
  def.sweep = sweep;
  def.segments = segments;
  return def;
}

std::optional<RingPieceShape::BallOverlap> RingPieceShape::OverlapOf(const engine::Vec3& centre, float radius) const {
  if (!Possible()) return std::nullopt;
  const float aside = OutlineDistance(Def(), centre.x, centre.z);
  if (aside >= radius) return std::nullopt;
  const float half = 0.5f * thickness;
  const float above = std::fabs(centre.y) - half;  // beyond the nearer face; negative between them
  // Over the outline only height counts. With thickness 0.4 and radius 0.3, a centre at height 0.4
  // is 0.2 above the face, so the depth is 0.1; at height 0 the distance is -0.2 and the depth
  // 0.5.
  const float distance = aside > 0.0f ? std::hypot(aside, std::max(above, 0.0f)) : above;
  if (distance >= radius) return std::nullopt;
  // The root is real because aside is below radius here. With radius 0.3 and aside 0.18 the reach
  // is 0.24, so a piece 0.4 thick is cleared above 0.44 or below -0.44.
  const float reach = std::sqrt(radius * radius - aside * aside);
  return BallOverlap{radius - distance, -half - reach, half + reach};
}

void RingPieceShape::OnCreate() {
  // A rejected shape leaves mesh and collider untouched, and OverlapOf reports no overlap for it
  // either.
  if (!Possible()) {
    engine::LogError("game", "ring piece '" + Owner().Name() + "' has an impossible shape; it stays empty");
    return;
  }
  engine::AnnularSectorDef def = Def();
  def.paint = PaintFor(paint, innerRadius, outerRadius, thickness);
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->mesh = SharedSectorMesh(def, paint);
  if (auto* collider = GetComponent<engine::MeshCollider>()) collider->SetPoints(SharedHullPoints(def));
}

}  // namespace Velt::Core

ENGINE_REGISTER_TYPE(Velt::Core::RingPieceShape, "RingPieceShape")
