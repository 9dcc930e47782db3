// Sliced images from the template field to the renderer's triangles: the
// picture's sidecar borders reach the picture table and cut the quad.
#include "engine/render/interface_batches.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/resources.h"
#include "engine/text/font.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::Vec2;
using engine::ui::Image;

// One drawn rectangle: pixels (y up) and picture coordinates (v down).
struct BatchQuad {
  Vec2 min, max, uvMin, uvMax;
};

// Reads a batch back as rectangles, taking each run of six vertices (two triangles) as one quad
// and keeping only its extremes. That describes an upright quad in full, but a turned one would be
// reported as its bounding box. A trailing group of fewer than six vertices is ignored.
std::vector<BatchQuad> QuadsOf(const engine::BlendBatch& batch) {
  std::vector<BatchQuad> quads;
  for (size_t i = 0; i + 6 <= batch.vertices.size(); i += 6) {
    // The extremes start inside out, so the first vertex replaces both of them.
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

// Draws one card from a JSON template through the draw list and the batch builder, with no GL
// involved, and keeps its Image for the test to inspect.
class SlicedBatchesTest : public uitest::UiTest {
 protected:
  SlicedBatchesTest() { engine::Resources::AddSearchPath(SPINDROP_TEST_ASSETS_DIR); }

  // The element at (10, 20), 40 x 30 canvas units, drawn at 2 pixels a unit.
  std::vector<BatchQuad> Draw(const char* json) {
    engine::Resources::Register("Tests/SlicedCard", nlohmann::json::parse(json));
    engine::SceneObject* card = engine::Resources::Instantiate("Tests/SlicedCard", canvasObject);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
    // method returns a vector. The next line therefore has to cope with a null card.
    EXPECT_NE(card, nullptr);
    image = card ? card->GetComponent<Image>() : nullptr;
    engine::ui::DrawList list = engine::ui::CollectDrawList(*canvas);
    // Set after collecting, so the list is still in canvas units here: (10, 20) to (50, 50) comes
    // out as pixels (20, 40) to (100, 100).
    list.scaleFactor = 2.0f;
    const engine::InterfaceBatches out = engine::BuildInterfaceBatches(list, nullptr);
    // Any batch count but one gives an empty vector, which then fails the caller's check on the
    // number of quads.
    return out.batches.size() == 1 ? QuadsOf(out.batches[0]) : std::vector<BatchQuad>{};
  }

  // Set by Draw; stays null when the template makes no object or the object has no Image.
  Image* image = nullptr;
};

// With anchors and pivot all at zero, anchoredPosition is the rectangle's lower left corner.
constexpr const char* kSlicedCard = R"({"name": "Card", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
     "anchoredPosition": [10, 20], "sizeDelta": [40, 30]},
    {"type": "Image", "sprite": "Test/UI/SliceCorners", "imageType": "Sliced", "preserveAspect": true}]})";

TEST_F(SlicedBatchesTest, ASlicedTemplateImageIsNineQuadsWithItsCornersAtPixelSize) {
  const std::vector<BatchQuad> quads = Draw(kSlicedCard);
  ASSERT_EQ(quads.size(), 9u);
  // The order is left, right, top, bottom, as the corner sizes below show: 5 x 4 at the upper
  // left, 3 x 2 at the lower right.
  EXPECT_EQ(engine::ui::Pictures::Find(image->Picture())->borders, (engine::SliceBorders{5, 3, 4, 2}))
      << "the sidecar's borders reach the picture table";
  // The upper left corner (5 x 4 source pixels) and the lower right one (3 x 2), at 2 pixels a unit.
  const struct {
    const char* name;
    // Worked from the 16 x 12 picture: the upper left piece spans x 20 to 20 + 5 * 2 = 30 and y
    // 100 - 4 * 2 = 92 to 100, while its v runs down from 0 to 4/12.
    BatchQuad want;
  } corners[] = {
      {"upper left", {{20, 92}, {30, 100}, {0, 0}, {5.0f / 16, 4.0f / 12}}},
      {"lower right", {{94, 40}, {100, 44}, {13.0f / 16, 10.0f / 12}, {1, 1}}},
  };
  for (const auto& c : corners) {
    bool found = false;
    // The pieces may come in any order, so each corner is searched for. Positions must match
    // exactly; picture coordinates get a tolerance because they are fractions such as 4/12.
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
  // The mode here is Tiled: without borders it too gives one quad showing the whole picture, not
  // repeats of it.
  const std::vector<BatchQuad> quads = Draw(R"({"name": "Coin", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [10, 20], "sizeDelta": [40, 30]},
      {"type": "Image", "sprite": "UI/Icons/coin", "imageType": "Tiled"}]})");
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].min, Vec2(20, 40));
  EXPECT_EQ(quads[0].uvMax, Vec2(1, 1));
}

TEST_F(SlicedBatchesTest, AnUnknownImageTypeIsReported) {
  // The returned quads don't matter here, only the log line and the image that Draw leaves behind.
  Draw(R"({"name": "Bad", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Stretched"}]})");
  EXPECT_TRUE(log.Contains("imageType"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->imageType, engine::ui::ImageType::Simple);
}

// Every vertex of a turned element is the unturned one's turned about the
// pivot, with the same picture coordinates: the pieces are cut as before and
// keep their slices, tiles and fill.
class TurnedBatchesTest : public SlicedBatchesTest {
 protected:
  // Turns the element about z, then collects the whole canvas afresh and joins the vertices of all
  // batches in drawing order. Anything else on the canvas would be counted too, and the element
  // keeps the angle afterwards.
  std::vector<engine::BlendVertex> Vertices(engine::SceneObject& element, float degrees) {
    element.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    engine::ui::DrawList list = engine::ui::CollectDrawList(*canvas);
    list.scaleFactor = 2.0f;
    std::vector<engine::BlendVertex> out;
    for (const engine::BlendBatch& batch : engine::BuildInterfaceBatches(list, engine::Font::Default().get()).batches)
      out.insert(out.end(), batch.vertices.begin(), batch.vertices.end());
    return out;
  }

  // `wantVertices` 0: any number but none.
  void ExpectTurned(engine::SceneObject& element, Vec2 pivotPixels, size_t wantVertices) {
    const std::vector<engine::BlendVertex> upright = Vertices(element, 0.0f);
    const std::vector<engine::BlendVertex> turned = Vertices(element, 30.0f);
    // Without this, an element that draws nothing would pass, as the loop below would compare no
    // vertices.
    ASSERT_FALSE(upright.empty());
    if (wantVertices) {
      ASSERT_EQ(upright.size(), wantVertices);
    }
    ASSERT_EQ(turned.size(), upright.size()) << "turning adds or drops no piece";
    // The vertices are already scaled, so the pivot must be given in pixels: canvas units times 2.
    const engine::ui::Turn turn = engine::ui::Turn::About(pivotPixels, glm::radians(30.0f));
    for (size_t i = 0; i < upright.size(); ++i) {
      const Vec2 want = turn.Apply(Vec2(upright[i].position));
      EXPECT_NEAR(turned[i].position.x, want.x, 1e-3f) << "vertex " << i;
      EXPECT_NEAR(turned[i].position.y, want.y, 1e-3f) << "vertex " << i;
      EXPECT_EQ(turned[i].uv, upright[i].uv) << "vertex " << i;
    }
  }
};

TEST_F(TurnedBatchesTest, TurnedImagesKeepTheirPiecesInEveryMode) {
  // The tiled middle measures 60 - 5 - 3 = 52 by 45 - 4 - 2 = 39 units; 52 / 8 and 39 / 6 are both
  // 6.5, so each direction needs a seventh, partial tile. Half fill cuts at 30 units, before the
  // right column starts at 57, which leaves two columns of three.
  const struct {
    const char* why;
    const char* image;
    size_t quads;
  } cases[] = {
      {"sliced: nine pieces", R"("imageType": "Sliced")", 9},
      {"tiled: the 8 x 6 middle repeats 7 x 7 times in 60 x 45 units", R"("imageType": "Tiled")", 8 + 49},
      {"sliced and filled half way across: the right column is cut off", R"("imageType": "Sliced",
        "fillMethod": "Horizontal", "fillAmount": 0.5)",
       6},
      {"simple: one quad", R"("imageType": "Simple")", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    engine::Resources::Register("Tests/TurnedCard", nlohmann::json::parse(std::string(R"({"name": "Card",
        "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5],
        "anchoredPosition": [100, 80], "sizeDelta": [60, 45]},
        {"type": "Image", "sprite": "Test/UI/SliceCorners", )") + c.image +
                                                                          "}]}"));
    engine::SceneObject* card = engine::Resources::Instantiate("Tests/TurnedCard", canvasObject);
    ASSERT_NE(card, nullptr);
    ExpectTurned(*card, {200, 160}, c.quads * 6);
    // Vertices reads the whole canvas, so a card left here would add its quads to the next case.
    runtime.DestroyImmediate(card);
  }
}

TEST_F(TurnedBatchesTest, ATurnedLabelTurnsItsGlyphs) {
  if (!engine::Font::Default()) GTEST_SKIP() << "no font";
  // The pivot is the lower left corner this time, not the centre, and (100, 80) units again gives
  // pixel (200, 160).
  auto* label =
      Element("Label", {{0, 0}, {0, 0}, {0, 0}, {100, 80}, {200, 60}})->Owner().AddComponent<engine::ui::Text>();
  label->text = "Spin 转";
  label->fontSize = 30.0f;
  label->alignment = engine::ui::TextAlign::MiddleCenter;
  // The number of glyph quads depends on the font, so only a non-empty result is asked for.
  ExpectTurned(label->Owner(), {200, 160}, 0);
}

}  // namespace
