// The ring colours read on every level: the flesh and rind of each fruit the
// level can draw stand apart from every sky the sky tint can draw (any hue,
// at its two pale stops) and from the glass of the danger pieces.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/runtime/resources.h"
#include "game/core/game_data.h"
#include "game/scenes/random_skybox_color.h"
#include "tests/support/colour_metrics.h"
#include "tests/support/level_fixture.h"

namespace {

using engine::Color;
using testsupport::Difference;

// The glass as it reads face-on: the shell at its opacity over the core.
Color GlassSeen(const engine::Material& glass) {
  const Color shell = glass.color, core = glass.GetColor("_Accent1");
  const float a = shell.a;
  return {shell.r * a + core.r * (1 - a), shell.g * a + core.g * (1 - a), shell.b * a + core.b * (1 - a), 1};
}

// The least difference between `colour` and any stop of any sky the tint can
// draw, hue sampled every 1/100.
float LeastDifferenceFromTheSky(const Color& colour) {
  float least = 1000.0f;
  for (int step = 0; step <= 100; ++step)
    for (float saturation : {0.13f, 0.34f})
      least = std::min(least, Difference(colour, ColorFromHsv(static_cast<float>(step) / 100.0f, saturation, 1.0f)));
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
    EXPECT_GE(Difference(fruit->GetColor("_Accent1"), seen), 40.0f);
    EXPECT_GE(Difference(fruit->color, seen), 20.0f);
  }
}

}  // namespace
