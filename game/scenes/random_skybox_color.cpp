/*
 * Draws one hue at start, turns it into two pale colours and writes them into the sky material.
 * Without a material it logs a warning and draws no random number.
 */
#include "game/scenes/random_skybox_color.h"

#include <cmath>

ENGINE_REGISTER_COMPONENT(RandomSkyboxColor)

engine::Color ColorFromHsv(float hue, float saturation, float value) {
  const float h = (hue >= 1.0f ? 0.0f : hue) * 6.0f;  // hue 1 is the same red as hue 0
  const int sector = static_cast<int>(std::floor(h));
  // Hue 0.25 with saturation 0.34 and value 1 gives h = 1.5, sector 1 and f = 0.5, so p = 0.66, q
  // = 0.83 and the colour is (0.83, 1, 0.66).
  const float f = h - static_cast<float>(sector);
  const float p = value * (1.0f - saturation);
  const float q = value * (1.0f - saturation * f);
  const float t = value * (1.0f - saturation * (1.0f - f));
  switch (sector) {
    case 0: return {value, t, p, 1.0f};
    case 1: return {q, value, p, 1.0f};
    case 2: return {p, value, t, 1.0f};
    case 3: return {p, q, value, 1.0f};
    case 4: return {t, p, value, 1.0f};
    // Sector 5, from magenta back to red.
    default: return {value, p, q, 1.0f};
  }
}

// At value 1 the strongest channel is 1 and the weakest is 0.87 at the top, 0.66 at the bottom.
SkyTint SkyTintOfHue(float hue) { return {ColorFromHsv(hue, 0.13f, 1.0f), ColorFromHsv(hue, 0.34f, 1.0f)}; }

void RandomSkyboxColor::OnStart() {
  if (!_skyboxMat) {
    engine::LogWarning("game", "RandomSkyboxColor on '" + Owner().Name() + "' has no sky material");
    return;
  }
  const SkyTint tint = SkyTintOfHue(engine::Random::Range(0.0f, 1.0f));
  _skyboxMat->SetColor("_Top", tint.top);
  _skyboxMat->SetColor("_Bottom", tint.bottom);
}
