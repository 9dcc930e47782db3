#include "game/core/ring_piece_shape.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"

namespace Velt::Core {
namespace {

using ShapeKey = std::tuple<float, float, float, float, int>;

// Every piece of one shape shares one mesh: a tower holds hundreds of them.
engine::MeshRef SharedSectorMesh(const engine::AnnularSectorDef& def) {
  static std::map<ShapeKey, std::weak_ptr<const engine::Mesh>> cache;
  const ShapeKey key{def.innerRadius, def.outerRadius, def.thickness, def.sweep, def.segments};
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
    return engine::Vec3(std::cos(a), 0.0f, -std::sin(a));
  };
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
  const ShapeKey key{def.innerRadius, def.outerRadius, def.thickness, def.sweep, def.segments};
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, HullPoints(def)).first;
  return it->second;
}

}  // namespace

void RingPieceShape::Describe(engine::TypeBuilder<RingPieceShape>& t) {
  t.Field("innerRadius", &RingPieceShape::innerRadius)
      .Field("outerRadius", &RingPieceShape::outerRadius)
      .Field("thickness", &RingPieceShape::thickness)
      .Field("sweep", &RingPieceShape::sweep)
      .Field("segments", &RingPieceShape::segments);
}

void RingPieceShape::OnCreate() {
  if (!(innerRadius >= 0.0f && outerRadius > innerRadius && thickness > 0.0f && sweep > 0.0f && sweep <= 360.0f &&
        segments >= 1)) {
    engine::LogError("game", "ring piece '" + Owner().Name() + "' has an impossible shape; it stays empty");
    return;
  }
  engine::AnnularSectorDef def;
  def.innerRadius = innerRadius;
  def.outerRadius = outerRadius;
  def.thickness = thickness;
  def.startAngle = -sweep * 0.5f;
  def.sweep = sweep;
  def.segments = segments;
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->mesh = SharedSectorMesh(def);
  if (auto* collider = GetComponent<engine::MeshCollider>()) collider->SetPoints(SharedHullPoints(def));
}

}  // namespace Velt::Core

ENGINE_REGISTER_TYPE(Velt::Core::RingPieceShape, "RingPieceShape")
