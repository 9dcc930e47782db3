#pragma once
// Tints the sky with one random hue per level: a pale two-colour gradient,
// paler at the top.
#include "engine/render/material.h"
#include "engine/runtime/engine.h"

class RandomSkyboxColor : public engine::Component {
 public:
  engine::MaterialRef _skyboxMat;

  static void Describe(engine::TypeBuilder<RandomSkyboxColor>& t) {
    t.Field("_skyboxMat", &RandomSkyboxColor::_skyboxMat);
  }

 protected:
  void OnStart() override;
};

// Standard HSV to RGB, all three in 0..1, alpha 1.
engine::Color ColorFromHsv(float hue, float saturation, float value);

// The sky's two stops for a hue in 0..1; the sky shades from one to the
// other. Every colour the sky can show lies between them for some hue.
struct SkyTint {
  engine::Color top;
  engine::Color bottom;
};
SkyTint SkyTintOfHue(float hue);
