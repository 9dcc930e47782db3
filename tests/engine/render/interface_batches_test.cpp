// Sliced images from the template field to the renderer's triangles: the
// picture's sidecar borders reach the picture table and cut the quad.
#include "engine/render/interface_batches.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/resources.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::Vec2;
using engine::ui::Image;

// One drawn rectangle: pixels (y up) and picture coordinates (v down).
struct BatchQuad {
  Vec2 min, max, uvMin, uvMax;
};

std::vector<BatchQuad> QuadsOf(const engine::BlendBatch& batch) {
  std::vector<BatchQuad> quads;
  for (size_t i = 0; i + 6 <= batch.vertices.size(); i += 6) {
    BatchQuad q{Vec2(1e9f), Vec2(-1e9f), Vec2(1e9f), Vec2(-1e9f)};
    for (size_t k = i; k < i + 6; ++k) {
      q.min = glm::min(q.min, Vec2(batch.vertices[k].position));
      q.max = glm::max(q.max, Vec2(batch.vertices[k].position));
      q.uvMin = glm::min(q.uvMin, batch.vertices[k].uv);
      q.uvMax = glm::max(q.uvMax, batch.vertices[k].uv);
    }
    quads.push_back(q);
  }
  return quads;
}

class SlicedBatchesTest : public uitest::UiTest {
 protected:
  SlicedBatchesTest() { engine::Resources::AddSearchPath(SPINDROP_TEST_ASSETS_DIR); }

  // The element at (10, 20), 40 x 30 canvas units, drawn at 2 pixels a unit.
  std::vector<BatchQuad> Draw(const char* json) {
    engine::Resources::Register("Tests/SlicedCard", nlohmann::json::parse(json));
    engine::SceneObject* card = engine::Resources::Instantiate("Tests/SlicedCard", canvasObject);
    EXPECT_NE(card, nullptr);
    image = card ? card->GetComponent<Image>() : nullptr;
    engine::ui::DrawList list = engine::ui::CollectDrawList(*canvas);
    list.scaleFactor = 2.0f;
    const engine::InterfaceBatches out = engine::BuildInterfaceBatches(list, nullptr);
    return out.batches.size() == 1 ? QuadsOf(out.batches[0]) : std::vector<BatchQuad>{};
  }

  Image* image = nullptr;
};

constexpr const char* kSlicedCard = R"({"name": "Card", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
     "anchoredPosition": [10, 20], "sizeDelta": [40, 30]},
    {"type": "Image", "sprite": "Test/UI/SliceCorners", "imageType": "Sliced", "preserveAspect": true}]})";

TEST_F(SlicedBatchesTest, ASlicedTemplateImageIsNineQuadsWithItsCornersAtPixelSize) {
  const std::vector<BatchQuad> quads = Draw(kSlicedCard);
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(engine::ui::Pictures::Find(image->Picture())->borders, (engine::SliceBorders{5, 3, 4, 2}))
      << "the sidecar's borders reach the picture table";
  // The upper left corner (5 x 4 source pixels) and the lower right one (3 x 2), at 2 pixels a unit.
  const struct {
    const char* name;
    BatchQuad want;
  } corners[] = {
      {"upper left", {{20, 92}, {30, 100}, {0, 0}, {5.0f / 16, 4.0f / 12}}},
      {"lower right", {{94, 40}, {100, 44}, {13.0f / 16, 10.0f / 12}, {1, 1}}},
  };
  for (const auto& c : corners) {
    bool found = false;
    for (const BatchQuad& q : quads)
      found = found || (q.min == c.want.min && q.max == c.want.max &&
                        glm::all(glm::epsilonEqual(q.uvMin, c.want.uvMin, 1e-6f)) &&
                        glm::all(glm::epsilonEqual(q.uvMax, c.want.uvMax, 1e-6f)));
    EXPECT_TRUE(found) << c.name << " corner";
  }
  float area = 0.0f;
  for (const BatchQuad& q : quads) area += (q.max.x - q.min.x) * (q.max.y - q.min.y);
  EXPECT_FLOAT_EQ(area, 80.0f * 60.0f) << "the pieces cover the rectangle once (preserveAspect is for Simple images)";
}

TEST_F(SlicedBatchesTest, ASlicedImageWithoutBordersIsDrawnWhole) {
  const std::vector<BatchQuad> quads = Draw(R"({"name": "Coin", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [10, 20], "sizeDelta": [40, 30]},
      {"type": "Image", "sprite": "UI/Icons/coin", "imageType": "Tiled"}]})");
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].min, Vec2(20, 40));
  EXPECT_EQ(quads[0].uvMax, Vec2(1, 1));
}

TEST_F(SlicedBatchesTest, AnUnknownImageTypeIsReported) {
  Draw(R"({"name": "Bad", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Stretched"}]})");
  EXPECT_TRUE(log.Contains("imageType"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->imageType, engine::ui::ImageType::Simple);
}

}  // namespace
