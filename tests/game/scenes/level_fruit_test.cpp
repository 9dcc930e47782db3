// Which fruit a level plays, and that its colours read: the rings against
// the sky behind them and against the glass of the danger pieces.
#include "game/scenes/level_fruit.h"

#include <cmath>

#include "engine/render/material.h"
#include "game/core/game_data.h"
#include "tests/support/level_fixture.h"

namespace {

using engine::Color;

// CIE L*a*b* of an sRGB colour (D65), for colour differences as the eye sees them.
engine::Vec3 Lab(const Color& c) {
  const auto linear = [](float v) { return v > 0.04045f ? std::pow((v + 0.055f) / 1.055f, 2.4f) : v / 12.92f; };
  const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

// CIE76 colour difference: about 2 is just noticeable, above 40 two colours
// are told apart at a glance.
float Difference(const Color& a, const Color& b) { return glm::length(Lab(a) - Lab(b)); }

// The glass as it reads face-on: the shell at its opacity over the core.
Color GlassSeen(const engine::Material& glass) {
  const Color shell = glass.color, core = glass.GetColor("_Accent1");
  const float a = shell.a;
  return {shell.r * a + core.r * (1 - a), shell.g * a + core.g * (1 - a), shell.b * a + core.b * (1 - a), 1};
}

TEST(LevelFruitTest, EachFruitPlaysAFewLevelsInARowThenTheNext) {
  struct Case {
    int level, fruit;
  };
  for (const Case& c : {Case{1, 0}, Case{3, 0}, Case{4, 1}, Case{24, 7}, Case{25, 0}, Case{0, 0}, Case{-5, 0}}) {
    EXPECT_EQ(FruitIndexOfLevel(c.level, 8), c.fruit) << "level " << c.level;
    EXPECT_EQ(FruitIndexOfLevel(c.level, 8), FruitIndexOfLevel(c.level, 8));
  }
  EXPECT_EQ(FruitIndexOfLevel(500, 1), 0);
}

class LevelFruitSceneTest : public testsupport::LevelTest {};

// Thresholds: ring flesh against both sky stops at least 40; the rind against
// the glass at least 40; the flesh against the glass at least 20 (the pale
// dragon fruit is the closest, and its magenta rind and black seeds set it
// apart from the glass further).
TEST_F(LevelFruitSceneTest, EveryLevelsRingsContrastWithItsSkyAndWithTheGlass) {
  const auto data = engine::Resources::LoadAsset<Velt::Core::GameData>("Game/GameData");
  const auto glass = engine::Resources::LoadAsset<engine::Material>("Game/Materials/Danger");
  ASSERT_NE(data, nullptr);
  ASSERT_NE(glass, nullptr);
  ASSERT_EQ(data->_materialList.size(), 8u);
  const Color seen = GlassSeen(*glass);
  for (int level = 1; level <= 3 * 8; level += 3) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    data->SetSelectedMaterialForLevel(level);
    const engine::Material& fruit = *data->GetSelectedMaterial();
    EXPECT_GE(Difference(fruit.color, fruit.GetColor("_SkyTop")), 40.0f);
    EXPECT_GE(Difference(fruit.color, fruit.GetColor("_SkyBottom")), 40.0f);
    EXPECT_GE(Difference(fruit.GetColor("_Accent1"), seen), 40.0f);
    EXPECT_GE(Difference(fruit.color, seen), 20.0f);
  }
}

TEST_F(LevelFruitSceneTest, TheLevelsPiecesAndSkyWearItsFruitOnEveryLoad) {
  for (int level : {1, 4, 22, 22}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    LoadLevel(level);
    const auto data = engine::Resources::LoadAsset<Velt::Core::GameData>("Game/GameData");
    const engine::MaterialRef& fruit = data->_materialList[static_cast<size_t>(FruitIndexOfLevel(level, 8))];
    EXPECT_EQ(data->GetSelectedMaterial(), fruit);
    const auto sky = engine::Resources::LoadAsset<engine::Material>("Game/Materials/Sky");
    EXPECT_EQ(sky->GetColor("_Top"), fruit->GetColor("_SkyTop"));
    EXPECT_EQ(sky->GetColor("_Bottom"), fruit->GetColor("_SkyBottom"));
    int safe = 0;
    for (engine::SceneObject* ring : Tower()->Owner().Children())
      for (engine::SceneObject* piece : ring->Children())
        if (piece->CompareTag("Ground") && ring->GetComponent<Velt::Core::GroundSet>()) {
          ++safe;
          EXPECT_EQ(piece->GetComponent<engine::MeshRenderer>()->GetSharedMaterial(), fruit);
        }
    EXPECT_GT(safe, 0);
  }
}

}  // namespace
