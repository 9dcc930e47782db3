#include "game/core/game_data.h"

#include "game/scenes/level_fruit.h"

namespace Velt::Core {

void GameData::Describe(engine::TypeBuilder<GameData>& t) {
  t.Field("_selectedMaterial", &GameData::_selectedMaterial).Field("_materialList", &GameData::_materialList);
}

void GameData::SetSelectedMaterialForLevel(int level) {
  if (_materialList.empty()) {
    engine::LogError("game", "GameData has no candidate materials; pieces keep their own");
    return;
  }
  _selectedMaterial =
      _materialList[static_cast<size_t>(FruitIndexOfLevel(level, static_cast<int>(_materialList.size())))];
}

}  // namespace Velt::Core

ENGINE_REGISTER_TYPE(Velt::Core::GameData, "GameData")
