#include "engine/render/mesh_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using engine::Mesh;
using engine::Vec3;

// Every builder must give one unit normal per vertex, indices in range, and
// triangles whose face agrees with their normals (lighting depends on it).
void ExpectWellFormed(const Mesh& mesh) {
  ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (const Vec3& n : mesh.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    ASSERT_LT(std::max({a, b, c}), mesh.positions.size());
    const Vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    ASSERT_GT(glm::length(face), 1e-8f) << "degenerate triangle " << t / 3;
    EXPECT_GT(glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]), 0.0f) << "triangle " << t / 3;
  }
}

void ExpectBounds(const Mesh& mesh, Vec3 min, Vec3 max) {
  const engine::Bounds b = mesh.ComputeBounds();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b.min[i], min[i], 1e-4f) << "axis " << i;
    EXPECT_NEAR(b.max[i], max[i], 1e-4f) << "axis " << i;
  }
}

struct ShapeCase {
  const char* name;
  std::function<Mesh()> build;
  size_t vertices;
  size_t triangles;
  Vec3 min, max;
};

TEST(RenderMeshBuilders, ShapesHaveExpectedSizeAndAreWellFormed) {
  engine::AnnularSectorDef quarter;
  quarter.innerRadius = 1.0f;
  quarter.outerRadius = 3.0f;
  quarter.thickness = 0.4f;
  quarter.startAngle = 0.0f;
  quarter.sweep = 90.0f;
  quarter.segments = 6;
  const ShapeCase cases[] = {
      // A quarter from +X to -Z: faces of (segments + 1) pairs each, plus two end walls.
      {"sector",
       [&] { return engine::BuildAnnularSector(quarter); },
       8 * 7 + 8,
       8 * 6 + 4,
       {0, -0.2f, -3},
       {3, 0.2f, 0}},
      // The pillar is sized by scale: two units tall, radius 1.
      {"cylinder", [] { return engine::BuildCylinder(16); }, 4 * 16 + 6, 4 * 16, {-1, -1, -1}, {1, 1, 1}},
      // The ball: diameter 1, poles collapse to one triangle per segment.
      {"sphere",
       [] { return engine::BuildSphere(8, 12); },
       9 * 13,
       2 * 12 * 7,
       {-0.5f, -0.5f, -0.5f},
       {0.5f, 0.5f, 0.5f}},
      // The sphere's own vertices: the paint's outlines cross its cells.
      {"painted sphere",
       [] { return engine::BuildPaintedSphere({}, 8, 12); },
       9 * 13,
       2 * 12 * 7,
       {-0.5f, -0.5f, -0.5f},
       {0.5f, 0.5f, 0.5f}},
      {"quad", [] { return engine::BuildQuad(); }, 4, 2, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
      {"box", [] { return engine::BuildBox(); }, 24, 12, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh mesh = c.build();
    EXPECT_EQ(mesh.VertexCount(), c.vertices);
    EXPECT_EQ(mesh.TriangleCount(), c.triangles);
    ExpectWellFormed(mesh);
    ExpectBounds(mesh, c.min, c.max);
  }
}

TEST(RenderMeshBuilders, QuadFacesTheCamera) {
  // A camera looks along +Z, so a sprite quad must face -Z.
  for (const Vec3& n : engine::BuildQuad().normals) EXPECT_EQ(n, Vec3(0, 0, -1));
}

bool HasVertexNear(const Mesh& mesh, const Vec3& p) {
  for (const Vec3& v : mesh.positions)
    if (glm::distance(v, p) < 1e-4f) return true;
  return false;
}

TEST(RenderMeshBuilders, SectorCornersSitAtItsRadiiAndAngles) {
  engine::AnnularSectorDef def;
  def.innerRadius = 1.5f;
  def.outerRadius = 2.5f;
  def.thickness = 0.6f;
  def.startAngle = 30.0f;
  def.sweep = 60.0f;
  def.segments = 5;
  const Mesh mesh = engine::BuildAnnularSector(def);
  // Angle a points along (cos a, 0, -sin a), as a rotation of +X about +Y by a.
  const auto corner = [](float radius, float degrees, float y) {
    const float a = glm::radians(degrees);
    return Vec3(radius * std::cos(a), y, -radius * std::sin(a));
  };
  for (const float radius : {1.5f, 2.5f})
    for (const float angle : {30.0f, 90.0f})
      for (const float y : {-0.3f, 0.3f})
        EXPECT_TRUE(HasVertexNear(mesh, corner(radius, angle, y))) << radius << " " << angle << " " << y;
  // Every vertex is within the annulus and the sweep.
  for (const Vec3& v : mesh.positions) {
    const float radius = std::hypot(v.x, v.z);
    EXPECT_GE(radius, 1.5f - 1e-4f);
    EXPECT_LE(radius, 2.5f + 1e-4f);
    const float angle = glm::degrees(std::atan2(-v.z, v.x));
    EXPECT_GE(angle, 30.0f - 1e-3f);
    EXPECT_LE(angle, 90.0f + 1e-3f);
  }
}

// A painted sector: its top face carries each band's weights between the
// band's radii, the outer wall its own, dots sit just above the top, and a
// core lies wholly inside the shell; the outline stays the unpainted one.
TEST(RenderMeshBuilders, PaintedSectorWeighsItsBandsWallsDotsAndCore) {
  engine::AnnularSectorDef def;
  def.innerRadius = 1.0f;
  def.outerRadius = 2.0f;
  def.thickness = 0.4f;
  def.sweep = 30.0f;
  def.segments = 6;
  const Mesh plain = engine::BuildAnnularSector(def);
  EXPECT_TRUE(plain.accents.empty());
  engine::SectorPaint paint;
  const Vec3 rind(1, 0, 0), seed(0, 0, 1), core(0, 1, 0);
  paint.topBands = {{1.8f, Vec3(0.0f)}, {2.0f, rind}};
  paint.outerWall = rind;
  paint.dotRadius = 1.4f;
  paint.dotAccent = seed;
  paint.coreInset = 0.1f;
  paint.coreAccent = core;
  def.paint = paint;
  const Mesh painted = engine::BuildAnnularSector(def);
  ASSERT_EQ(painted.accents.size(), painted.positions.size());
  int dots = 0, cores = 0;
  for (size_t i = 0; i < painted.positions.size(); ++i) {
    const Vec3 p = painted.positions[i], w = painted.accents[i], n = painted.normals[i];
    const float radius = std::hypot(p.x, p.z);
    EXPECT_LE(w.x + w.y + w.z, 1.0f + 1e-5f);
    if (w == seed) {
      ++dots;
      EXPECT_GT(p.y, 0.2f);
      EXPECT_LT(p.y, 0.21f);
    } else if (w == core) {
      ++cores;
      EXPECT_LT(std::fabs(p.y), 0.2f);
      EXPECT_GT(radius, 1.0f);
      EXPECT_LT(radius, 2.0f);
    } else if (n.y > 0.9f && p.y > 0.19f) {
      EXPECT_EQ(w, radius > 1.8f + 1e-4f ? rind : radius < 1.8f - 1e-4f ? Vec3(0.0f) : w) << radius;
    } else if (radius > 2.0f - 1e-4f && std::fabs(n.y) < 0.1f && glm::dot(n, Vec3(p.x, 0, p.z)) > 0.5f) {
      EXPECT_EQ(w, rind) << "outer wall";
    }
  }
  EXPECT_EQ(dots, 4 * 3) << "a diamond every two of six arc steps";
  EXPECT_GT(cores, 0);
  const engine::Bounds a = plain.ComputeBounds(), b = painted.ComputeBounds();
  EXPECT_NEAR(b.min.y, a.min.y, 1e-5f);
  EXPECT_NEAR(b.max.x, a.max.x, 1e-5f);
}

// The layers of a painted sphere: at every vertex well away from an edge
// each accent's weight says whether the vertex lies in a layer of that
// accent (the spot on the belt keeps both: the renderer shows the higher
// accent); and each layer's weight passes one half where its outline lies,
// so the outline drawn across a triangle (where the weight blended along
// an edge crosses one half) sits on the true circle, not on a cell's edge.
TEST(RenderMeshBuilders, PaintedSphereWeighsEachLayerWithOutlinesWhereTheyLie) {
  engine::SpherePaint paint;
  paint.bands = {{-0.1f, 0.1f, Vec3(1, 0, 0)}, {0.3f, 0.6f, Vec3(0, 1, 0)}};
  // Angle 90, over the belt and reaching within 5 degrees of the cap: inside
  // the cap's ramp, which must not move the cap's edge.
  const Vec3 spotCentre = glm::normalize(Vec3(0, 0.2f, -0.98f));
  paint.spots = {{spotCentre, 20.0f, Vec3(0, 0, 1)}};
  const Mesh mesh = engine::BuildPaintedSphere(paint, 36, 72);
  ASSERT_EQ(mesh.accents.size(), mesh.positions.size());
  EXPECT_TRUE(mesh.smoothAccentEdges);
  // The weights ramp over one and a half of the widest cell (5 degrees) each side of an edge.
  const float ramp = 7.5f;
  const auto fromSpot = [&](const Vec3& n) {
    return glm::degrees(std::acos(std::clamp(glm::dot(n, spotCentre), -1.0f, 1.0f)));
  };
  const auto polar = [](const Vec3& n) { return glm::degrees(std::acos(std::clamp(n.y, -1.0f, 1.0f))); };
  const float beltTop = glm::degrees(std::acos(0.2f)), beltBottom = glm::degrees(std::acos(-0.2f));
  const float capEdge = glm::degrees(std::acos(0.6f));
  int spotVertices = 0;
  for (size_t v = 0; v < mesh.VertexCount(); ++v) {
    const Vec3 n = mesh.normals[v];
    const float p = polar(n), s = fromSpot(n);
    const bool nearAnEdge = std::abs(s - 20.0f) < ramp || std::abs(p - beltTop) < ramp ||
                            std::abs(p - beltBottom) < ramp || std::abs(p - capEdge) < ramp;
    if (nearAnEdge) continue;
    const Vec3 expected(p > beltTop && p < beltBottom ? 1.0f : 0.0f, p < capEdge ? 1.0f : 0.0f,
                        s < 20.0f ? 1.0f : 0.0f);
    EXPECT_EQ(mesh.accents[v], expected) << "vertex " << v << " at polar " << p;
    spotVertices += s < 20.0f;
  }
  EXPECT_GT(spotVertices, 0);
  // Where an accent's weight crosses one half along a triangle's edge, the
  // distance from its layer's outline.
  int crossings = 0;
  const auto expectOutlines = [&](int accent, auto&& offOutline, const char* what) {
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
      for (int e = 0; e < 3; ++e) {
        const uint32_t a = mesh.indices[t + e], b = mesh.indices[t + (e + 1) % 3];
        const float wa = mesh.accents[a][accent], wb = mesh.accents[b][accent];
        if ((wa - 0.5f) * (wb - 0.5f) >= 0.0f) continue;
        const float along = (0.5f - wa) / (wb - wa);
        const Vec3 crossing = glm::normalize(glm::mix(mesh.normals[a], mesh.normals[b], along));
        EXPECT_LT(offOutline(crossing), 0.5f) << what << " between vertices " << a << " and " << b;
        ++crossings;
      }
    }
  };
  expectOutlines(
      2, [&](const Vec3& n) { return std::abs(fromSpot(n) - 20.0f); }, "the spot's outline");
  expectOutlines(
      1, [&](const Vec3& n) { return std::abs(polar(n) - capEdge); }, "the cap's edge");
  EXPECT_GT(crossings, 80) << "the outlines cross the cells all round";
}

TEST(RenderMeshBuilders, SectorTurnedAboutYMatchesALaterStartAngle) {
  engine::AnnularSectorDef atZero;
  atZero.sweep = 40.0f;
  engine::AnnularSectorDef atNinety = atZero;
  atNinety.startAngle = 90.0f;
  const Mesh a = engine::BuildAnnularSector(atZero);
  const Mesh b = engine::BuildAnnularSector(atNinety);
  const engine::Quat turn = engine::QuatFromEuler(Vec3(0, 90, 0));
  ASSERT_EQ(a.VertexCount(), b.VertexCount());
  for (size_t i = 0; i < a.VertexCount(); ++i) {
    const Vec3 turned = turn * a.positions[i];
    EXPECT_NEAR(glm::distance(turned, b.positions[i]), 0.0f, 1e-4f) << "vertex " << i;
  }
}

}  // namespace
