#include "engine/render/mesh_builders.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// The direction of an angle in degrees, as a rotation about +Y turns +X.
Vec3 Direction(float degrees) {
  const float a = glm::radians(degrees);
  return {std::cos(a), 0.0f, -std::sin(a)};
}

uint32_t AddVertex(Mesh& mesh, const Vec3& position, const Vec3& normal) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  return static_cast<uint32_t>(mesh.positions.size() - 1);
}

// Adds the triangle wound so that its face points along its vertex normals;
// the builders then need not work out the order face by face.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
  const Vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
  if (glm::dot(face, normal) < 0.0f) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Vertices from `first` come in pairs (one on each edge of a strip); joins
// every pair to the next with two triangles.
void AddStrip(Mesh& mesh, uint32_t first, int pairs) {
  for (int i = 0; i + 1 < pairs; ++i) {
    const uint32_t q = first + static_cast<uint32_t>(2 * i);
    AddTriangle(mesh, q, q + 1, q + 2);
    AddTriangle(mesh, q + 1, q + 3, q + 2);
  }
}

// A strip along an arc: for each step, a vertex from `edgeA` and one from
// `edgeB`, both given the angle's direction, with the normal from `normal`.
template <typename EdgeA, typename EdgeB, typename NormalOf>
void AddArcStrip(Mesh& mesh, float startAngle, float sweep, int segments, EdgeA edgeA, EdgeB edgeB, NormalOf normal) {
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  for (int i = 0; i <= segments; ++i) {
    const Vec3 dir = Direction(startAngle + sweep * static_cast<float>(i) / static_cast<float>(segments));
    AddVertex(mesh, edgeA(dir), normal(dir));
    AddVertex(mesh, edgeB(dir), normal(dir));
  }
  AddStrip(mesh, first, segments + 1);
}

}  // namespace

Mesh BuildAnnularSector(const AnnularSectorDef& def) {
  assert(def.innerRadius >= 0.0f && def.outerRadius > def.innerRadius && "outer radius must exceed inner radius");
  assert(def.thickness > 0.0f && def.sweep > 0.0f && def.sweep <= 360.0f &&
         "sector needs thickness and 0 < sweep <= 360");
  assert(def.segments >= 1 && "a sector needs at least one segment");
  const float r = def.innerRadius, R = def.outerRadius, h = def.thickness * 0.5f;
  const Vec3 up(0, 1, 0);
  Mesh mesh;
  const auto at = [](float radius, float y) { return [=](const Vec3& dir) { return dir * radius + Vec3(0, y, 0); }; };
  const auto constant = [](Vec3 n) { return [=](const Vec3&) { return n; }; };
  AddArcStrip(mesh, def.startAngle, def.sweep, def.segments, at(r, h), at(R, h), constant(up));
  AddArcStrip(mesh, def.startAngle, def.sweep, def.segments, at(r, -h), at(R, -h), constant(-up));
  AddArcStrip(mesh, def.startAngle, def.sweep, def.segments, at(R, -h), at(R, h), [](const Vec3& d) { return d; });
  AddArcStrip(mesh, def.startAngle, def.sweep, def.segments, at(r, -h), at(r, h), [](const Vec3& d) { return -d; });

  // End walls face away from the sector, along the arc's tangent.
  const auto addEndWall = [&](float angle, const Vec3& normal) {
    const Vec3 dir = Direction(angle);
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    AddVertex(mesh, dir * r + Vec3(0, -h, 0), normal);
    AddVertex(mesh, dir * r + Vec3(0, h, 0), normal);
    AddVertex(mesh, dir * R + Vec3(0, -h, 0), normal);
    AddVertex(mesh, dir * R + Vec3(0, h, 0), normal);
    AddStrip(mesh, first, 2);
  };
  const float endAngle = def.startAngle + def.sweep;
  addEndWall(def.startAngle, -glm::cross(up, Direction(def.startAngle)));
  addEndWall(endAngle, glm::cross(up, Direction(endAngle)));
  return mesh;
}

Mesh BuildCylinder(int segments) {
  assert(segments >= 3 && "a cylinder needs at least three segments");
  Mesh mesh;
  const Vec3 up(0, 1, 0);
  AddArcStrip(
      mesh, 0.0f, 360.0f, segments, [&](const Vec3& d) { return d - up; }, [&](const Vec3& d) { return d + up; },
      [](const Vec3& d) { return d; });
  for (const float side : {1.0f, -1.0f}) {
    const uint32_t centre = AddVertex(mesh, up * side, up * side);
    const uint32_t rim = centre + 1;
    for (int i = 0; i <= segments; ++i)
      AddVertex(mesh, Direction(360.0f * static_cast<float>(i) / static_cast<float>(segments)) + up * side, up * side);
    for (int i = 0; i < segments; ++i)
      AddTriangle(mesh, centre, rim + static_cast<uint32_t>(i), rim + static_cast<uint32_t>(i) + 1);
  }
  return mesh;
}

Mesh BuildSphere(int rings, int segments) {
  assert(rings >= 2 && segments >= 3 && "a sphere needs at least two rings and three segments");
  Mesh mesh;
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
    for (int seg = 0; seg <= segments; ++seg) {
      const Vec3 around = Direction(360.0f * static_cast<float>(seg) / static_cast<float>(segments));
      const Vec3 normal = around * std::sin(polar) + Vec3(0, std::cos(polar), 0);
      AddVertex(mesh, normal * 0.5f, glm::normalize(normal));
    }
  }
  const auto index = [&](int ring, int seg) { return static_cast<uint32_t>(ring * (segments + 1) + seg); };
  for (int ring = 0; ring < rings; ++ring) {
    for (int seg = 0; seg < segments; ++seg) {
      // The quads touching a pole collapse to one triangle each.
      if (ring != 0) AddTriangle(mesh, index(ring, seg), index(ring, seg + 1), index(ring + 1, seg));
      if (ring != rings - 1) AddTriangle(mesh, index(ring, seg + 1), index(ring + 1, seg + 1), index(ring + 1, seg));
    }
  }
  return mesh;
}

Mesh BuildQuad() {
  Mesh mesh;
  const Vec3 towardsCamera(0, 0, -1);
  for (const Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f)})
    AddVertex(mesh, Vec3(corner, 0.0f), towardsCamera);
  AddStrip(mesh, 0, 2);
  return mesh;
}

Mesh BuildBox() {
  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {1.0f, -1.0f}) {
      Vec3 normal(0.0f);
      normal[axis] = side;
      Vec3 u(0.0f), v(0.0f);
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      const Vec3 centre = normal * 0.5f;
      const auto first = static_cast<uint32_t>(mesh.positions.size());
      AddVertex(mesh, centre - u - v, normal);
      AddVertex(mesh, centre - u + v, normal);
      AddVertex(mesh, centre + u - v, normal);
      AddVertex(mesh, centre + u + v, normal);
      AddStrip(mesh, first, 2);
    }
  }
  return mesh;
}

}  // namespace engine
