/*
 * Adds the mesh to the fields DescribeRenderer describes and registers the component.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
  DescribeRenderer(t);
  t.Field("mesh", &MeshRenderer::mesh);
}

ENGINE_REGISTER_COMPONENT(MeshRenderer)

}  // namespace engine
