#pragma once
// The piece colours: the material every safe piece of the current level
// wears, drawn once per level from the authored candidates. Shared by
// reference, so every piece pointing at it sees the current choice.
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/runtime/engine.h"

namespace Velt::Core {

class GameData : public engine::DataAsset {
 public:
  std::shared_ptr<engine::Material> _selectedMaterial;
  std::vector<std::shared_ptr<engine::Material>> _materialList;

  static void Describe(engine::TypeBuilder<GameData>& t);

  const std::shared_ptr<engine::Material>& GetSelectedMaterial() const { return _selectedMaterial; }
  // Uniform over the candidates; an empty list keeps the current choice (and says so).
  void SetRandomSelectedMaterial();
};

}  // namespace Velt::Core
