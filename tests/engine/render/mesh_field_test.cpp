/*
 * Feeds different "mesh" values through a one-object template and checks the mesh that the
 * renderer ends up with. A value may be a shape's name or an object with a shape and its
 * parameters. Input that can't be built still yields the object and its renderer, but with no mesh
 * and with something in the log.
 */
#include "engine/render/mesh_field.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "tests/support/runtime_fixture.h"

namespace {

class RenderMeshField : public testsupport::RuntimeTest {
 protected:
  // Accepts any JSON value, so tests can pass malformed ones too. Returns null if no object or no
  // renderer was made, hence the callers' checks before they use it.
  engine::MeshRenderer* Load(const nlohmann::json& mesh) {
    // The extra braces make "components" an array holding one object.
    nlohmann::json doc = {{"name", "Piece"}, {"components", {{{"type", "MeshRenderer"}, {"mesh", mesh}}}}};
    engine::SceneObject* o = engine::Resources::Instantiate(doc, "test");
    return o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
  }
};

TEST_F(RenderMeshField, TemplatesNameGeneratedShapes) {
  engine::MeshRenderer* ball = Load("Sphere");
  ASSERT_TRUE(ball && ball->mesh);
  // The second Load makes another object, so equal pointers mean that the mesh itself is shared.
  EXPECT_EQ(ball->mesh, Load("Sphere")->mesh) << "named shapes are built once";

  engine::MeshRenderer* piece =
      Load({{"shape", "AnnularSector"}, {"innerRadius", 1}, {"outerRadius", 2.5}, {"sweep", 60}, {"segments", 4}});
  ASSERT_TRUE(piece && piece->mesh);
  EXPECT_NEAR(piece->mesh->ComputeBounds().max.x, 2.5f, 1e-4f);
  // Four segments have five edges: 8 * 5 vertices for the faces plus 8 for the two end walls, 48
  // in all.
  EXPECT_EQ(piece->mesh->VertexCount(), 8u * 5u + 8u);
}

TEST_F(RenderMeshField, APaintedSphereReadsItsLayers) {
  engine::MeshRenderer* ball = Load({{"shape", "PaintedSphere"},
                                     {"rings", 8},
                                     {"segments", 12},
                                     {"bands", {{{"low", -0.5}, {"high", 0.5}, {"accent", {1, 0, 0}}}}},
                                     {"spots", {{{"direction", {0, 1, 0}}, {"radius", 30}, {"accent", {0, 0, 1}}}}}});
  ASSERT_TRUE(ball && ball->mesh);
  EXPECT_EQ(ball->mesh->VertexCount(), 9u * 13u);
  int belt = 0, top = 0;
  for (const engine::Vec3& w : ball->mesh->accents) {
    belt += w.x == 1.0f;
    top += w.z > 0.5f;
  }
  // The sphere has diameter 1, so heights from -0.5 to 0.5 take in both poles. The spot must not
  // lower the band's weight beneath it, or this count would fall short.
  EXPECT_EQ(belt, static_cast<int>(ball->mesh->VertexCount())) << "the band covers the whole sphere";
  EXPECT_GT(top, 0) << "the spot lies over it";
}

TEST_F(RenderMeshField, UnknownOrImpossibleShapesAreReported) {
  const nlohmann::json bad[] = {
      "Teapot",
      {{"shape", "AnnularSector"}, {"innerRadius", 3}, {"outerRadius", 2}},  // inside out
      {{"shape", "AnnularSector"}, {"sweep", 0}},
      {{"shape", "PaintedSphere"}, {"bands", {{{"accent", {1, 1, 0}}}}}},     // two accents
      {{"shape", "PaintedSphere"}, {"spots", {{{"accent", {0, 0.5, 0}}}}}},   // half an accent
      {{"shape", "PaintedSphere"}, {"spots", {{{"direction", {0, 1, 0}}}}}},  // no accent
      {{"shape", "PaintedSphere"}, {"rings", 1}},
      {{"shape", "PaintedSphere"}, {"bands", 3}},
      {{"shape", "PaintedSphere"}, {"spots", {{{"direction", {0, 0, 0}}}}}},
      42,
  };
  for (const nlohmann::json& mesh : bad) {
    SCOPED_TRACE(mesh.dump());
    // Cleared for each case, so a message from an earlier shape can't satisfy the check below.
    log.Clear();
    engine::MeshRenderer* r = Load(mesh);
    ASSERT_TRUE(r) << "the object is still made";
    EXPECT_FALSE(r->mesh);
    EXPECT_FALSE(log.Lines().empty());
  }
}

}  // namespace
