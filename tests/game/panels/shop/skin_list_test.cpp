// The skin list lives in two authored places, the shop's cards and the game
// scene's ball materials, and the stored skin number indexes both: card N
// must be skin N with the picture and the material of skin N.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/runtime/engine.h"
#include "tests/support/runtime_fixture.h"

namespace {

using nlohmann::json;

// The entries of a list a template object may lack (value() would copy them).
const json& ListOf(const json& object, const char* key) {
  static const json kNone = json::array();
  return object.contains(key) ? object[key] : kNone;
}

// The object at a path of names below a template's root.
const json* ObjectAt(const json& root, const std::string& path) {
  const json* at = &root;
  size_t from = 0;
  while (from <= path.size()) {
    const size_t to = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, to - from);
    const json* next = nullptr;
    for (const json& child : ListOf(*at, "children"))
      if (child.value("name", "") == name) next = &child;
    if (!next) return nullptr;
    at = next;
    from = to + 1;
  }
  return at;
}

const json* ComponentOf(const json& object, const std::string& type) {
  for (const json& component : ListOf(object, "components"))
    if (component.value("type", "") == type) return &component;
  return nullptr;
}

class SkinListTest : public testsupport::RuntimeTest {};

TEST_F(SkinListTest, TheShopsCardsAndTheGameScenesMaterialsAreOneListInOneOrder) {
  const auto shopTemplate = engine::Resources::LoadJson("UI/SkinShopPanel");
  const auto scene = engine::Resources::LoadJson("Scenes/GameScene");
  ASSERT_TRUE(shopTemplate && scene);
  const json* shop = ComponentOf(*shopTemplate, "SkinShopPanel");
  ASSERT_TRUE(shop);
  const json* gameScene = nullptr;
  for (const json& object : (*scene)["objects"])
    if (!gameScene) gameScene = ComponentOf(object, "GameScene");
  ASSERT_TRUE(gameScene);

  const std::vector<std::string> rows = (*shop)["skinItems"];
  const std::vector<std::string> materials = (*gameScene)["skins"];
  ASSERT_GE(rows.size(), 8u);
  ASSERT_EQ(rows.size(), materials.size()) << "every card needs a material and every material a card";
  int previousPrice = -1;
  for (size_t n = 0; n < rows.size(); ++n) {
    SCOPED_TRACE(rows[n]);
    const json* card = ObjectAt(*shopTemplate, rows[n]);
    ASSERT_TRUE(card);
    const json* item = ComponentOf(*card, "SkinItem");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->value("id", -1), static_cast<int>(n));
    EXPECT_EQ(materials[n], "Game/Materials/Skin" + std::to_string(n));
    EXPECT_TRUE(engine::Resources::LoadAsset<engine::Material>(materials[n])) << materials[n];
    const json* preview = ObjectAt(*card, "Preview");
    ASSERT_TRUE(preview && ComponentOf(*preview, "Image"));
    EXPECT_EQ(ComponentOf(*preview, "Image")->value("sprite", ""), "UI/Skins/Skin" + std::to_string(n));
    // The first skin is free (it is worn from the start); the others cost
    // more the further down the list.
    const int price = item->value("price", -1);
    if (n == 0) {
      EXPECT_EQ(price, 0);
    }
    EXPECT_GT(price, previousPrice);
    previousPrice = price;
  }
}

}  // namespace
