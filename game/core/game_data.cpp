/*
 * Picks one material at random from a candidate list and keeps it as the selection.
 */
#include "game/core/game_data.h"

namespace Velt::Core {

void GameData::Describe(engine::TypeBuilder<GameData>& t) {
  t.Field("_selectedMaterial", &GameData::_selectedMaterial).Field("_materialList", &GameData::_materialList);
}

void GameData::SetRandomSelectedMaterial() {
  if (_materialList.empty()) {
    engine::LogError("game", "GameData has no candidate materials; pieces keep their own");
    return;
  }
  // Relies on Range leaving out its upper bound: with three candidates the index must be 0, 1 or
  // 2.
  _selectedMaterial =
      _materialList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_materialList.size())))];
}

}  // namespace Velt::Core

ENGINE_REGISTER_TYPE(Velt::Core::GameData, "GameData")
