// The ball reads on every level whatever skin it wears: the edge it is drawn
// with, its outline over the lit surface, stands out from the flesh of every
// fruit a level can cut its rings from. Every skin's own colour comes close
// to some fruit's (a lemon ball on lemon rings), so the outline carries it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/material.h"
#include "engine/runtime/resources.h"
#include "game/core/game_data.h"
#include "game/scenes/game_scene.h"
#include "tests/support/colour_measures.h"
#include "tests/support/level_fixture.h"

namespace {

using engine::Color;

// What the lit shader can make of a surface colour at the silhouette: the
// wrapped light shades it between 0.55 and 1.1 times.
constexpr float kShades[] = {0.55f, 1.1f};

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

Color Shaded(const Color& c, float shade) {
  return {std::min(c.r * shade, 1.0f), std::min(c.g * shade, 1.0f), std::min(c.b * shade, 1.0f), 1.0f};
}

// The colours the ball's edge can be drawn in: the outline "_Rim" at its
// opacity over any of the skin's painted colours, however lit.
std::vector<Color> EdgeColours(const engine::Material& skin) {
  const Color rim = skin.HasColor("_Rim") ? skin.GetColor("_Rim") : Color{0.0f, 0.0f, 0.0f, 0.0f};
  std::vector<Color> surfaces = {skin.color};
  for (const char* accent : {"_Accent1", "_Accent2", "_Accent3"})
    if (skin.HasColor(accent)) surfaces.push_back(skin.GetColor(accent));
  std::vector<Color> edges;
  for (const Color& surface : surfaces)
    for (float shade : kShades) edges.push_back(Mix(Shaded(surface, shade), rim, rim.a));
  return edges;
}

class BallContrastTest : public testsupport::LevelTest {};

// Thresholds. Luminance contrast at least 3:1, what the web's accessibility
// rules ask of a graphical object a user must make out against what is
// beside it (WCAG 2.1, non-text contrast); it is the measure the outlines
// were chosen by. Checked apart from that by the colour difference, at
// least 40 (told apart at a glance), which no outline was tuned to.
TEST_F(BallContrastTest, EverySkinsEdgeStandsOutFromEveryFruit) {
  LoadLevel(1);
  const GameScene* scene = runtime.FindObjectOfType<GameScene>();
  ASSERT_NE(scene, nullptr);
  const auto data = engine::Resources::LoadAsset<Velt::Core::GameData>("Game/GameData");
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(scene->skins.size(), 9u) << "the shop's nine skins";
  ASSERT_GE(data->_materialList.size(), 6u);
  for (size_t i = 0; i < scene->skins.size(); ++i) {
    const engine::MaterialRef& skin = scene->skins[i];
    ASSERT_NE(skin, nullptr);
    for (const engine::MaterialRef& fruit : data->_materialList) {
      ASSERT_NE(fruit, nullptr);
      SCOPED_TRACE(testing::Message() << "skin " << i << " on the fruit of flesh " << fruit->color.r << ","
                                      << fruit->color.g << "," << fruit->color.b);
      for (const Color& edge : EdgeColours(*skin)) {
        EXPECT_GE(testsupport::ContrastRatio(edge, fruit->color), 3.0f);
        EXPECT_GE(testsupport::ColourDifference(edge, fruit->color), 40.0f);
      }
    }
  }
}

}  // namespace
