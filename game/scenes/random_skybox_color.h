#pragma once
// Tints the sky for the level: the two stops of the level's fruit
// ("_SkyTop" and "_SkyBottom" of its material in `_fruitList`, the same
// list and order as the pieces' candidates), chosen to contrast with the
// fruit. With no fruit list it falls back to a pale gradient of one random
// hue, paler at the top.
#include <vector>

#include "engine/render/material.h"
#include "engine/runtime/engine.h"

class RandomSkyboxColor : public engine::Component {
 public:
  engine::MaterialRef _skyboxMat;
  std::vector<engine::MaterialRef> _fruitList;

  static void Describe(engine::TypeBuilder<RandomSkyboxColor>& t) {
    t.Field("_skyboxMat", &RandomSkyboxColor::_skyboxMat).Field("_fruitList", &RandomSkyboxColor::_fruitList);
  }

 protected:
  void OnStart() override;

 private:
  void TintRandomly();
};

// Standard HSV to RGB, all three in 0..1, alpha 1.
engine::Color ColorFromHsv(float hue, float saturation, float value);
