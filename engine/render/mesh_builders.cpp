#include "engine/render/mesh_builders.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// The direction of an angle in degrees, as a rotation about +Y turns +X.
Vec3 Direction(float degrees) {
  // An angle of 0 gives +X and 90 gives -Z.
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
  // The sum stands for the side the surface faces, even where the three normals differ on a curve.
  // If the cross product points the other way, swapping two corners turns it round; a triangle
  // without area gives 0 and keeps its order.
  const Vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
  const Vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
  if (glm::dot(face, normal) < 0.0f) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Vertices from `first` come in pairs (one on each edge of a strip); joins
// every pair to the next with two triangles.
void AddStrip(Mesh& mesh, uint32_t first, int pairs) {
  // Two pairs, vertices 0 to 3, give the triangles 0, 1, 2 and 1, 3, 2. Fewer than two pairs add
  // nothing.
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

// Gives the vertices from `first` on the accent weights `accent`.
void PaintFrom(Mesh& mesh, size_t first, const Vec3& accent) {
  mesh.accents.resize(first, Vec3(0.0f));
  mesh.accents.resize(mesh.positions.size(), accent);
}

struct SectorExtent {
  float inner, outer, half, startAngle, sweep;
};

// The faces of one sector: top (in bands), bottom, outer and inner walls,
// and the two end walls, each painted with its weights.
void AddSectorFaces(Mesh& mesh, const SectorExtent& e, int segments, const SectorPaint& paint) {
  const Vec3 up(0, 1, 0);
  const float h = e.half;
  const auto at = [](float radius, float y) { return [=](const Vec3& dir) { return dir * radius + Vec3(0, y, 0); }; };
  const auto constant = [](Vec3 n) { return [=](const Vec3&) { return n; }; };
  const auto face = [&](const Vec3& accent, auto&& add) {
    const size_t first = mesh.positions.size();
    add();
    PaintFrom(mesh, first, accent);
  };
  std::vector<SectorPaint::Band> bands = paint.topBands;
  if (bands.empty()) bands.push_back({e.outer, paint.top});
  float from = e.inner;
  for (const SectorPaint::Band& band : bands) {
    const float to = std::min(band.outerRadius, e.outer);
    if (to <= from) continue;
    face(band.accent,
         [&] { AddArcStrip(mesh, e.startAngle, e.sweep, segments, at(from, h), at(to, h), constant(up)); });
    from = to;
  }
  if (from < e.outer)
    face(paint.top,
         [&] { AddArcStrip(mesh, e.startAngle, e.sweep, segments, at(from, h), at(e.outer, h), constant(up)); });
  face(paint.bottom,
       [&] { AddArcStrip(mesh, e.startAngle, e.sweep, segments, at(e.inner, -h), at(e.outer, -h), constant(-up)); });
  face(paint.outerWall, [&] {
    AddArcStrip(mesh, e.startAngle, e.sweep, segments, at(e.outer, -h), at(e.outer, h),
                [](const Vec3& d) { return d; });
  });
  face(paint.innerWall, [&] {
    AddArcStrip(mesh, e.startAngle, e.sweep, segments, at(e.inner, -h), at(e.inner, h),
                [](const Vec3& d) { return -d; });
  });

  // End walls face away from the sector, along the arc's tangent.
  const auto addEndWall = [&](float angle, const Vec3& normal) {
    const Vec3 dir = Direction(angle);
    face(paint.ends, [&] {
      const auto first = static_cast<uint32_t>(mesh.positions.size());
      AddVertex(mesh, dir * e.inner + Vec3(0, -h, 0), normal);
      AddVertex(mesh, dir * e.inner + Vec3(0, h, 0), normal);
      AddVertex(mesh, dir * e.outer + Vec3(0, -h, 0), normal);
      AddVertex(mesh, dir * e.outer + Vec3(0, h, 0), normal);
      AddStrip(mesh, first, 2);
    });
  };
  const float endAngle = e.startAngle + e.sweep;
  addEndWall(e.startAngle, -glm::cross(up, Direction(e.startAngle)));
  addEndWall(endAngle, glm::cross(up, Direction(endAngle)));
}

// Small diamonds just above the top face, every `dotsEvery` arc steps,
// alternately a little inside and outside `dotRadius`.
void AddDots(Mesh& mesh, const SectorExtent& e, int segments, const SectorPaint& paint) {
  const Vec3 up(0, 1, 0);
  const size_t first = mesh.positions.size();
  const int every = std::max(1, paint.dotsEvery);
  for (int i = 0; i < segments; i += every) {
    const float angle = e.startAngle + e.sweep * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    const Vec3 radial = Direction(angle);
    const Vec3 tangent = glm::cross(up, radial);
    const float radius = paint.dotRadius + ((i / every) % 2 == 0 ? -1.0f : 1.0f) * paint.dotSize;
    const Vec3 centre = radial * radius + Vec3(0, e.half + 0.004f, 0);
    const auto a = AddVertex(mesh, centre - radial * paint.dotSize, up);
    const auto b = AddVertex(mesh, centre + tangent * (paint.dotSize * 0.55f), up);
    const auto c = AddVertex(mesh, centre + radial * paint.dotSize, up);
    const auto d = AddVertex(mesh, centre - tangent * (paint.dotSize * 0.55f), up);
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
  }
  PaintFrom(mesh, first, paint.dotAccent);
}

}  // namespace

Mesh BuildAnnularSector(const AnnularSectorDef& def) {
  assert(def.innerRadius >= 0.0f && def.outerRadius > def.innerRadius && "outer radius must exceed inner radius");
  assert(def.thickness > 0.0f && def.sweep > 0.0f && def.sweep <= 360.0f &&
         "sector needs thickness and 0 < sweep <= 360");
  assert(def.segments >= 1 && "a sector needs at least one segment");
  const SectorExtent whole{def.innerRadius, def.outerRadius, def.thickness * 0.5f, def.startAngle, def.sweep};
  Mesh mesh;
  if (!def.paint) {
    AddSectorFaces(mesh, whole, def.segments, SectorPaint{});
    mesh.accents.clear();
    return mesh;
  }
  const SectorPaint& paint = *def.paint;
  const float inset = paint.coreInset;
  if (inset > 0.0f && 2.0f * inset < std::min(def.thickness, def.outerRadius - def.innerRadius)) {
    const float insetDegrees = glm::degrees(inset / (0.5f * (def.innerRadius + def.outerRadius)));
    if (2.0f * insetDegrees < def.sweep) {
      SectorPaint core;
      core.top = core.bottom = core.outerWall = core.innerWall = core.ends = paint.coreAccent;
      AddSectorFaces(mesh,
                     {def.innerRadius + inset, def.outerRadius - inset, whole.half - inset,
                      def.startAngle + insetDegrees, def.sweep - 2.0f * insetDegrees},
                     def.segments, core);
    }
  }
  AddSectorFaces(mesh, whole, def.segments, paint);
  if (paint.dotRadius > 0.0f) AddDots(mesh, whole, def.segments, paint);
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
    // Runs from 0 at the top pole to pi at the bottom one: with 2 rings, ring 1 is the equator.
    const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
    for (int seg = 0; seg <= segments; ++seg) {
      const Vec3 around = Direction(360.0f * static_cast<float>(seg) / static_cast<float>(segments));
      const Vec3 normal = around * std::sin(polar) + Vec3(0, std::cos(polar), 0);
      // The direction from the centre is also the normal; half of it as position gives a sphere of
      // diameter 1.
      AddVertex(mesh, normal * 0.5f, glm::normalize(normal));
    }
  }
  // Each ring holds segments + 1 vertices, the last at the same place as the first: with 8
  // segments, ring 1 starts at index 9.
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

namespace {

// How far inside a layer a point of the unit sphere lies, as an angle in
// radians to the layer's nearest edge (negative outside).
float Inside(const SpherePaint::Band& band, const Vec3& point) {
  const float polar = std::acos(std::clamp(point.y, -1.0f, 1.0f));
  float inside = kPi;  // a band over the whole sphere has no edge
  if (band.high < 0.5f) inside = std::min(inside, polar - std::acos(std::clamp(2.0f * band.high, -1.0f, 1.0f)));
  if (band.low > -0.5f) inside = std::min(inside, std::acos(std::clamp(2.0f * band.low, -1.0f, 1.0f)) - polar);
  return inside;
}

float Inside(const SpherePaint::Spot& spot, const Vec3& point) {
  const float cosine = std::clamp(glm::dot(point, glm::normalize(spot.direction)), -1.0f, 1.0f);
  return glm::radians(spot.radius) - std::acos(cosine);
}

// The weights at a point: each accent's weight is how far inside the
// nearest of its layers the point lies, one half on the layer's edge and
// one `ramp` inside it. The weights stay apart where layers of different
// accents overlap (the renderer shows the higher accent there), so no
// layer's ramp moves another one's edge.
Vec3 AccentAt(const SpherePaint& paint, const Vec3& point, float ramp) {
  Vec3 accent(0.0f);
  const auto layer = [&](float inside, const Vec3& which) {
    accent = glm::max(accent, which * std::clamp(0.5f + 0.5f * inside / ramp, 0.0f, 1.0f));
  };
  for (const SpherePaint::Band& band : paint.bands) layer(Inside(band, point), band.accent);
  for (const SpherePaint::Spot& spot : paint.spots) layer(Inside(spot, point), spot.accent);
  return accent;
}

}  // namespace

Mesh BuildPaintedSphere(const SpherePaint& paint, int rings, int segments) {
  Mesh mesh = BuildSphere(rings, segments);
  // The weights must change evenly across every triangle an edge crosses,
  // so they ramp over more than a cell's width on either side of it.
  const float ramp = 1.5f * std::max(kPi / static_cast<float>(rings), 2.0f * kPi / static_cast<float>(segments));
  mesh.accents.reserve(mesh.VertexCount());
  for (const Vec3& normal : mesh.normals) mesh.accents.push_back(AccentAt(paint, normal, ramp));
  mesh.smoothAccentEdges = true;
  return mesh;
}

Mesh BuildQuad() {
  Mesh mesh;
  const Vec3 towardsCamera(0, 0, -1);
  // The left pair comes first, then the right one, as AddStrip expects. The quad is 1 x 1 around
  // the origin, in the plane z = 0.
  for (const Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f)})
    AddVertex(mesh, Vec3(corner, 0.0f), towardsCamera);
  AddStrip(mesh, 0, 2);
  return mesh;
}

Mesh BuildBox() {
  Mesh mesh;
  // Six faces with four vertices each, 24 in all, make a cube of side 1 around the origin.
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {1.0f, -1.0f}) {
      Vec3 normal(0.0f);
      normal[axis] = side;
      Vec3 u(0.0f), v(0.0f);
      // The other two axes span the face: for axis 1 (y), u is z and v is x. Opposite faces use
      // the same u and v, so AddTriangle swaps corners on the positive side: for +X, the first
      // triangle's cross product points to -X.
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
