// The ring colours read on every level: the flesh and rind of each fruit the
// level can draw stand apart from every sky the sky tint can draw (any hue,
// at its two pale stops) and from the glass of the danger pieces; and the
// glass reads as something else than sky on every sky.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/material.h"
#include "engine/runtime/resources.h"
#include "game/core/game_data.h"
#include "game/scenes/random_skybox_color.h"
#include "tests/support/colour_measures.h"
#include "tests/support/level_fixture.h"

namespace {

using engine::Color;
using testsupport::ColourDifference;
using testsupport::ContrastRatio;
using testsupport::Over;

// The glass as it reads face-on: the shell at its opacity over the core.
Color GlassSeen(const engine::Material& glass) { return Over(glass.color, glass.GetColor("_Accent1")); }

// The least difference between `colour` and any stop of any sky the tint can
// draw, hue sampled every 1/100.
float LeastDifferenceFromTheSky(const Color& colour) {
  float least = 1000.0f;
  for (int step = 0; step <= 100; ++step)
    for (const SkyTint tint = SkyTintOfHue(static_cast<float>(step) / 100.0f);
         const Color& stop : {tint.top, tint.bottom})
      least = std::min(least, ColourDifference(colour, stop));
  return least;
}

class FruitColoursTest : public testsupport::LevelTest {};

// Thresholds: flesh and rind against the palest sky at least 30 (the two
// stops are pale, so a pale fruit would vanish into them); the rind against
// the glass at least 40 and the flesh at least 20.
TEST_F(FruitColoursTest, EveryFruitStandsApartFromEverySkyAndFromTheGlass) {
  const auto data = engine::Resources::LoadAsset<Velt::Core::GameData>("Game/GameData");
  const auto glass = engine::Resources::LoadAsset<engine::Material>("Game/Materials/Danger");
  ASSERT_NE(data, nullptr);
  ASSERT_NE(glass, nullptr);
  ASSERT_GE(data->_materialList.size(), 6u);
  const Color seen = GlassSeen(*glass);
  for (const engine::MaterialRef& fruit : data->_materialList) {
    ASSERT_NE(fruit, nullptr);
    ASSERT_TRUE(fruit->HasColor("_Accent1")) << "every fruit has a rind";
    SCOPED_TRACE(testing::Message() << "flesh " << fruit->color.r << "," << fruit->color.g << "," << fruit->color.b);
    EXPECT_GE(LeastDifferenceFromTheSky(fruit->color), 30.0f);
    EXPECT_GE(LeastDifferenceFromTheSky(fruit->GetColor("_Accent1")), 30.0f);
    EXPECT_GE(ColourDifference(fruit->GetColor("_Accent1"), seen), 40.0f);
    EXPECT_GE(ColourDifference(fruit->color, seen), 20.0f);
  }
}

// The glass must stand out from every sky the tint can draw, as a thing the
// player has to make out: at least the 3 : 1 contrast ratio the web's
// accessibility guidelines ask of such a graphic, and 40 in CIE76 (told
// apart at a glance). Two places of a piece show against the sky: its body,
// the shell over the core, and its rim, where the core is inset and the
// shell lies over the sky itself. Both are taken at the brightest shade the
// lit shader gives a face (0.55 + 0.55 towards the light), where a dark
// glass is nearest a pale sky, and against every colour between each hue's
// two stops.
TEST_F(FruitColoursTest, TheGlassStandsOutFromEverySkyTheTintCanDraw) {
  const auto glass = engine::Resources::LoadAsset<engine::Material>("Game/Materials/Danger");
  ASSERT_NE(glass, nullptr);
  constexpr float kBrightestShade = 1.1f;
  const auto lit = [&](Color c) {
    for (float* channel : {&c.r, &c.g, &c.b}) *channel = std::min(*channel * kBrightestShade, 1.0f);
    return c;
  };
  const Color shell = lit(glass->color), core = lit(glass->GetColor("_Accent1"));
  float leastContrast = 100.0f, leastDifference = 1000.0f;
  for (int step = 0; step < 360; ++step) {
    const SkyTint tint = SkyTintOfHue(static_cast<float>(step) / 360.0f);
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
      const Color sky = Over({tint.top.r, tint.top.g, tint.top.b, t}, tint.bottom);
      for (const Color& seen : {Over(shell, core), Over(shell, sky)}) {
        leastContrast = std::min(leastContrast, ContrastRatio(seen, sky));
        leastDifference = std::min(leastDifference, ColourDifference(seen, sky));
      }
    }
  }
  EXPECT_GE(leastContrast, 3.0f);
  EXPECT_GE(leastDifference, 40.0f);
}

}  // namespace
