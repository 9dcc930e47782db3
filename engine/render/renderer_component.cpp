/*
 * Holds one material slot and a flag telling whether it is this renderer's own clone.
 */
#include "engine/render/renderer_component.h"

namespace engine {

void RendererComponent::SetSharedMaterial(MaterialRef material) {
  m_material = std::move(material);
  // Makes the next GetMaterial() clone again.
  m_ownsMaterial = false;
}

const MaterialRef& RendererComponent::GetMaterial() {
  if (!m_ownsMaterial) {
    m_material = m_material ? m_material->Clone() : std::make_shared<Material>(DefaultShader(), Color{});
    m_ownsMaterial = true;
  }
  return m_material;
}

}  // namespace engine
