// The draw list: drawing order, fills, group alpha, and what is left out.
#include "engine/ui/draw_list.h"

#include <variant>

#include "engine/runtime/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::Vec2;
using engine::ui::DrawQuad;
using engine::ui::DrawText;
using engine::ui::FillMethod;
using engine::ui::Image;
using engine::ui::Rect;

// Lays out widgets on a 1000 x 500 canvas, collects the draw list and checks its items without
// drawing anything. An item is read as a quad or a text with std::get, which throws on the wrong
// kind and so fails the test. The later tests also build widgets from registered templates and
// check that the authored values reach the components. Positions are worked out from anchors,
// pivot, position and size, in that order in the braces given to Element.
class UiDrawListTest : public uitest::UiTest {};

TEST_F(UiDrawListTest, ItemsComeInDrawingOrderWithGroupAlpha) {
  // Anchors at opposite corners with zero size stretch the panel over the whole canvas, hence the
  // 1000 x 500 rectangle below.
  auto* panel = Element("Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  panel->Owner().AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.8f};
  panel->Owner().AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
  auto* label = Element("Label", {}, &panel->Owner())->Owner().AddComponent<engine::ui::Text>();
  label->text = "关卡 12";
  label->fontSize = 40.0f;
  Element("Hidden", {}, &panel->Owner())->Owner().AddComponent<Image>();
  panel->Owner().Find("Hidden")->SetActive(false);
  auto* clear = Element("Clear", {}, &panel->Owner())->Owner().AddComponent<Image>();
  clear->color.a = 0.0f;

  // Four widgets could draw, but one is inactive and one has zero alpha. The panel comes before
  // its child, so the label is drawn over it.
  const engine::ui::DrawList list = engine::ui::CollectDrawList(*canvas);
  ASSERT_EQ(list.items.size(), 2u) << "inactive and fully transparent items are left out";
  const auto& back = std::get<DrawQuad>(list.items[0]);
  EXPECT_EQ(back.rect, (Rect{{0, 0}, {1000, 500}}));
  // The image's own 0.8 times the group's 0.5, on the same object as the group.
  EXPECT_FLOAT_EQ(back.color.a, 0.4f);
  const auto& text = std::get<DrawText>(list.items[1]);
  EXPECT_EQ(text.text, "关卡 12");
  EXPECT_FLOAT_EQ(text.color.a, 0.5f) << "group alpha multiplies into children";
}

TEST_F(UiDrawListTest, FillAmountClipsLinearFillsAndIsPassedOn) {
  auto* bar = Element("Bar", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 40}})->Owner().AddComponent<Image>();
  bar->fillMethod = FillMethod::Horizontal;
  bar->SetFillAmount(0.25f);
  auto* dial = Element("Dial", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}})->Owner().AddComponent<Image>();
  dial->fillMethod = FillMethod::Radial;
  dial->SetFillAmount(1.5f);  // clamped

  const auto list = engine::ui::CollectDrawList(*canvas);
  ASSERT_EQ(list.items.size(), 2u);
  const auto& q = std::get<DrawQuad>(list.items[0]);
  // The full rectangle is kept beside the visible one: a quarter of the 400 width is 100, so the
  // visible part ends at x = 200.
  EXPECT_EQ(q.rect, (Rect{{100, 100}, {500, 140}}));
  EXPECT_EQ(q.visibleRect, (Rect{{100, 100}, {200, 140}}));
  EXPECT_FLOAT_EQ(q.fillAmount, 0.25f);
  const auto& d = std::get<DrawQuad>(list.items[1]);
  EXPECT_EQ(d.fillMethod, FillMethod::Radial);
  EXPECT_FLOAT_EQ(d.fillAmount, 1.0f);
  EXPECT_EQ(d.visibleRect, d.rect) << "radial fills are cut by the renderer";
}

TEST_F(UiDrawListTest, TextsWrapToTheirOwnWidthAlsoWhileAParentScalesIn) {
  auto* panel = Element("Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400}});
  auto* label = Element("Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, &panel->Owner())
                    ->Owner()
                    .AddComponent<engine::ui::Text>();
  label->text = "the quick brown fox";  // 380 units wide at 40 in the estimate
  label->fontSize = 40.0f;
  // The estimate gives 20 units a character, so 19 characters make 380. Ten fit into 200: "the
  // quick" and "brown fox" take nine each, which is 180 wide, on two lines of 48.
  EXPECT_EQ(label->PreferredSize(), Vec2(180.0f, 2 * 48.0f)) << "two lines in 200 units";

  // Half-way through a panel's entrance the rectangle is half its size: the
  // text is drawn at half size too, broken into the lines of the whole width.
  panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
  const engine::ui::DrawList list = engine::ui::CollectDrawList(*canvas);
  // The panel has no image of its own, so the text is the first item.
  const auto& text = std::get<DrawText>(list.items.at(0));
  EXPECT_FLOAT_EQ(text.rect.Size().x, 100.0f);
  // The wrap width stays in the label's unscaled units, and 200 times the scale of 0.5 gives the
  // 100 on screen. Wrapping at 100 with the full font size would fit just five characters a line
  // and break the text differently during the entrance.
  EXPECT_FLOAT_EQ(text.wrapWidth, 200.0f);
  EXPECT_FLOAT_EQ(text.scale, 0.5f);
}

TEST_F(UiDrawListTest, NativeSizeAndPreserveAspectUseThePictureSize) {
  auto* icon = Element("Icon", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}})->Owner().AddComponent<Image>();
  icon->SetSprite("UI/coin");
  // The picture's size is not known yet, so the call logs that and leaves the 100 x 100 size
  // alone.
  icon->SetNativeSize();
  EXPECT_TRUE(log.Contains("picture size unknown"));
  EXPECT_EQ(icon->GetComponent<engine::ui::RectTransform>()->sizeDelta, Vec2(100.0f));

  engine::ui::Pictures::SetSize(icon->Picture(), 64, 32);
  icon->preserveAspect = true;
  // Copied, not bound by reference, because the list is a temporary that is gone after this
  // statement. At 100 wide a 2:1 picture is 50 high, and centring leaves 25 above and below.
  auto quad = std::get<DrawQuad>(engine::ui::CollectDrawList(*canvas).items[0]);
  EXPECT_EQ(quad.rect, (Rect{{0, 25}, {100, 75}})) << "2:1 picture fitted into a square";
  icon->SetNativeSize();
  EXPECT_EQ(icon->GetComponent<engine::ui::RectTransform>()->sizeDelta, Vec2(64.0f, 32.0f));
}

TEST_F(UiDrawListTest, WidgetsAreAuthoredInTemplates) {
  engine::Resources::Register("Tests/UiPanel", nlohmann::json::parse(R"({
    "name": "Panel",
    "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-80, 0]},
                   {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
    "children": [
      {"name": "Bar", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [10, 20], "sizeDelta": [200, 10]},
        {"type": "Image", "sprite": "UI/bar", "color": "#FF000080", "fillMethod": "Vertical", "fillAmount": 0.5}]},
      {"name": "Title", "components": [
        {"type": "RectTransform"},
        {"type": "Text", "text": "Hi", "fontSize": 30, "alignment": "MiddleCenter", "raycastTarget": false}]},
      {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Button", "interactable": false}]}
    ]})"));
  // Created under the canvas, so the panel's anchors stretch over its 1000 x 500.
  engine::SceneObject* panel = engine::Resources::Instantiate("Tests/UiPanel", canvasObject);
  ASSERT_NE(panel, nullptr);

  auto* bar = panel->Find("Bar")->GetComponent<Image>();
  EXPECT_EQ(bar->Sprite(), "UI/bar");
  EXPECT_EQ(bar->fillMethod, FillMethod::Vertical);
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_NEAR(bar->color.a, 128.0f / 255.0f, 1e-6f);
  // The panel is 1000 - 80 = 920 wide and centred, so it starts at x = 40. The bar's offset of 10
  // puts it at 50, and its 200 width ends at 250.
  EXPECT_EQ(bar->GetComponent<engine::ui::RectTransform>()->CanvasRect(), (Rect{{50, 20}, {250, 30}}));
  EXPECT_NE(bar->Picture(), 0u) << "the authored sprite path becomes a picture";
  auto* title = panel->Find("Title")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(title->alignment, engine::ui::TextAlign::MiddleCenter);
  EXPECT_FALSE(title->raycastTarget);
  EXPECT_FALSE(panel->Find("Play")->GetComponent<engine::ui::Button>()->interactable);
  EXPECT_FALSE(panel->GetComponent<engine::ui::CanvasGroup>()->blocksRaycasts);
}

TEST_F(UiDrawListTest, UnknownEnumNameInATemplateIsReported) {
  engine::Resources::Register("Tests/BadFill", nlohmann::json::parse(R"({
    "name": "Bad", "components": [{"type": "RectTransform"}, {"type": "Image", "fillMethod": "Diagonal"}]})"));
  engine::Resources::Instantiate("Tests/BadFill", canvasObject);
  // Looks just for the field's name, which tells the template's author where the bad value is.
  EXPECT_TRUE(log.Contains("fillMethod"));
}

}  // namespace
