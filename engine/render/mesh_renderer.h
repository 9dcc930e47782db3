#pragma once
// Draws a mesh with a material at its object's transform.
#include "engine/render/mesh.h"
#include "engine/render/mesh_field.h"
#include "engine/render/renderer_component.h"

namespace engine {

class MeshRenderer final : public RendererComponent {
 public:
  MeshRef mesh;

  static void Describe(TypeBuilder<MeshRenderer>& t);
};

}  // namespace engine
