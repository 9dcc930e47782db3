#include "engine/render/mesh_field.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "tests/support/runtime_fixture.h"

namespace {

class RenderMeshField : public testsupport::RuntimeTest {
 protected:
  engine::MeshRenderer* Load(const nlohmann::json& mesh) {
    nlohmann::json doc = {{"name", "Piece"}, {"components", {{{"type", "MeshRenderer"}, {"mesh", mesh}}}}};
    engine::SceneObject* o = engine::Resources::Instantiate(doc, "test");
    return o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
  }
};

TEST_F(RenderMeshField, TemplatesNameGeneratedShapes) {
  engine::MeshRenderer* ball = Load("Sphere");
  ASSERT_TRUE(ball && ball->mesh);
  EXPECT_EQ(ball->mesh, Load("Sphere")->mesh) << "named shapes are built once";

  engine::MeshRenderer* piece =
      Load({{"shape", "AnnularSector"}, {"innerRadius", 1}, {"outerRadius", 2.5}, {"sweep", 60}, {"segments", 4}});
  ASSERT_TRUE(piece && piece->mesh);
  EXPECT_NEAR(piece->mesh->ComputeBounds().max.x, 2.5f, 1e-4f);
  EXPECT_EQ(piece->mesh->VertexCount(), 8u * 5u + 8u);
}

TEST_F(RenderMeshField, UnknownOrImpossibleShapesAreReported) {
  const nlohmann::json bad[] = {
      "Teapot",
      {{"shape", "AnnularSector"}, {"innerRadius", 3}, {"outerRadius", 2}},  // inside out
      {{"shape", "AnnularSector"}, {"sweep", 0}},
      42,
  };
  for (const nlohmann::json& mesh : bad) {
    SCOPED_TRACE(mesh.dump());
    log.Clear();
    engine::MeshRenderer* r = Load(mesh);
    ASSERT_TRUE(r) << "the object is still made";
    EXPECT_FALSE(r->mesh);
    EXPECT_FALSE(log.Lines().empty());
  }
}

}  // namespace
