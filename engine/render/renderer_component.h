#pragma once
// What every drawn component shares: a material and a switch to hide it.
// Hidden means disabled (SetEnabled(false)) or on an inactive object.
//
// The material is shared by default: a skin or level colour set on one
// asset is worn by every renderer that names it. GetMaterial() gives the
// renderer its own copy on first use, so a colour set through it changes
// only this renderer; GetSharedMaterial() never copies.
#include "engine/render/material.h"
#include "engine/runtime/component.h"

namespace engine {

class RendererComponent : public Component {
 public:
  const MaterialRef& GetSharedMaterial() const { return m_material; }
  void SetSharedMaterial(MaterialRef material);
  // This renderer's own material, copied from the shared one on first use
  // (a white material of DefaultShader() when there is none).
  const MaterialRef& GetMaterial();

  bool IsVisible() const { return IsActiveAndEnabled(); }

  // The editor field every renderer has; derived types call it from Describe.
  template <typename T>
  static void DescribeRenderer(TypeBuilder<T>& t) {
    t.Field("material", static_cast<MaterialRef T::*>(&RendererComponent::m_material));
  }

 protected:
  virtual ShaderKind DefaultShader() const { return ShaderKind::Lit; }

 private:
  MaterialRef m_material;
  bool m_ownsMaterial = false;
};

}  // namespace engine
