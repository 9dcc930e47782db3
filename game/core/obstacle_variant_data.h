/*
 * Holds authored template lists and hands them out read-only; choosing a list and an entry from it
 * is left to the caller.
 */
#pragma once
// The three difficulty lists of ring-set templates a level draws its rows from.
#include <vector>

#include "engine/runtime/engine.h"

namespace Velt::Core {

class ObstacleVariantData : public engine::DataAsset {
 public:
  std::vector<engine::TemplateRef> _obstacleEasyList;
  std::vector<engine::TemplateRef> _obstacleMediumList;
  std::vector<engine::TemplateRef> _obstacleHardList;

  static void Describe(engine::TypeBuilder<ObstacleVariantData>& t) {
    t.Field("_obstacleEasyList", &ObstacleVariantData::_obstacleEasyList)
        .Field("_obstacleMediumList", &ObstacleVariantData::_obstacleMediumList)
        .Field("_obstacleHardList", &ObstacleVariantData::_obstacleHardList);
  }

  // The getters return references, so nothing is copied: a result is valid only while the asset
  // lives, and it may be an empty list.
  const std::vector<engine::TemplateRef>& GetEasyList() const { return _obstacleEasyList; }
  const std::vector<engine::TemplateRef>& GetMediumList() const { return _obstacleMediumList; }
  const std::vector<engine::TemplateRef>& GetHardList() const { return _obstacleHardList; }
};

}  // namespace Velt::Core
