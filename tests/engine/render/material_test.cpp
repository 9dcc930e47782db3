/*
 * Checks how materials are read from JSON assets, how they report bad or missing values, and how
 * renderers share them. Loading a path again yields the same material, so edits are seen by its
 * other holders. A renderer departs from that sharing only through GetMaterial, which gives it a
 * copy of its own until a shared material is set again.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "tests/support/runtime_fixture.h"

namespace {

using engine::Color;
using engine::Material;

class RenderMaterial : public testsupport::RuntimeTest {};

TEST_F(RenderMaterial, LoadsFromAssetFileAndIsSharedByPath) {
  engine::Resources::Register(
      "Materials/TestSky",
      {{"shader", "SkyGradient"}, {"color", "#FFFFFF"}, {"colors", {{"_Top", {1, 0, 0}}, {"_Bottom", "#0000FF"}}}});
  auto sky = engine::Resources::LoadAsset<Material>("Materials/TestSky");
  ASSERT_TRUE(sky);
  EXPECT_EQ(sky->shader, engine::ShaderKind::SkyGradient);
  // Both a three-number array and a six-digit hex string come out with alpha 1.
  EXPECT_EQ(sky->GetColor("_Top"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(sky->GetColor("_Bottom"), (Color{0, 0, 1, 1}));
  // The sky tinting code and the camera hold the same asset: a colour set by one is seen by the other.
  sky->SetColor("_Top", {0, 1, 0, 1});
  // A material built afresh from the JSON would read red here; green shows that the edited one
  // came back.
  EXPECT_EQ(engine::Resources::LoadAsset<Material>("Materials/TestSky")->GetColor("_Top"), (Color{0, 1, 0, 1}));
}

TEST_F(RenderMaterial, BadFieldsAreReportedAndKeepTheirDefaults) {
  engine::Resources::Register("Materials/BadShader", {{"shader", "Glass"}, {"color", {0, 1, 0}}});
  engine::Resources::Register("Materials/BadColour", {{"colors", {{"_Top", "red"}}}});
  auto badShader = engine::Resources::LoadAsset<Material>("Materials/BadShader");
  ASSERT_TRUE(badShader);
  EXPECT_EQ(badShader->shader, engine::ShaderKind::Lit);
  EXPECT_EQ(badShader->color, (Color{0, 1, 0, 1})) << "the good field is still read";
  EXPECT_TRUE(log.Contains("Glass"));
  auto badColour = engine::Resources::LoadAsset<Material>("Materials/BadColour");
  ASSERT_TRUE(badColour);
  // The unreadable entry is left out altogether, not stored as a fallback colour.
  EXPECT_FALSE(badColour->HasColor("_Top"));
  EXPECT_TRUE(log.Contains("_Top"));
}

TEST_F(RenderMaterial, MissingPropertyReadsWhiteAndIsLoggedOnce) {
  Material m(engine::ShaderKind::SkyGradient, {});
  EXPECT_EQ(m.GetColor("_Top"), Color{});
  EXPECT_EQ(m.GetColor("_Top"), Color{});
  // The second read returns the same default but adds no line, so a lookup repeated every frame
  // can't flood the log.
  EXPECT_EQ(log.Count("_Top"), 1u);
  // Reading a missing property must not create it.
  EXPECT_FALSE(m.HasColor("_Top"));
}

TEST_F(RenderMaterial, RendererCopiesOnlyWhenAskedForItsOwnMaterial) {
  auto skin = std::make_shared<Material>(engine::ShaderKind::Lit, Color{1, 0, 0, 1});
  skin->SetColor("_Rim", {0.5f, 0.5f, 0.5f, 1});
  auto* a = engine::CreateObject("A")->AddComponent<engine::MeshRenderer>();
  auto* b = engine::CreateObject("B")->AddComponent<engine::MeshRenderer>();
  a->SetSharedMaterial(skin);
  b->SetSharedMaterial(skin);

  const engine::MaterialRef& own = a->GetMaterial();
  EXPECT_NE(own, skin);
  // The copy takes the named colours along, not just the shader and the main colour.
  EXPECT_EQ(own->GetColor("_Rim"), skin->GetColor("_Rim"));
  EXPECT_EQ(a->GetMaterial(), own) << "the copy is made once";
  // Writing to the copy must reach neither the shared material nor the other renderer, which still
  // holds it.
  own->color = {0, 1, 0, 1};
  EXPECT_EQ(skin->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(b->GetSharedMaterial(), skin);

  a->SetSharedMaterial(skin);
  EXPECT_EQ(a->GetSharedMaterial(), skin) << "a shared material replaces the copy";
}

}  // namespace
