// Rectangle maths of anchors, pivot, offsets and scale, and the canvas scaler.
#include "engine/ui/canvas.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::ui::Rect;

class UiRectTest : public uitest::UiTest {};

// The layout's braces give, in order, lower anchor, upper anchor, pivot, anchored position and
// sizeDelta. Expected holds the lower left and upper right corners, with y growing upwards.
struct RectCase {
  const char* why;
  uitest::Layout layout;
  float scale;
  Rect expected;  // on a 1000 x 500 canvas
};

// Worked through for the row stretched across: the anchors span x 0..1000 at y 250, so a sizeDelta
// of (0, 80) makes 1000 x 80, and position -100 puts the pivot on the bottom edge at y 150. That
// gives (0, 150)-(1000, 230).
const RectCase kRectCases[] = {
    {"centred point anchors: centred on the parent",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
     1.0f,
     {{450, 225}, {550, 275}}},
    {"lower-left anchor and pivot: position is the corner",
     {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}},
     1.0f,
     {{10, 20}, {110, 70}}},
    {"upper-right anchor and pivot: negative position moves inwards",
     {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}},
     1.0f,
     {{890, 440}, {990, 490}}},
    {"stretched: sizeDelta is the size beyond the parent",
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, 0}},
     1.0f,
     {{20, 0}, {980, 500}}},
    {"stretched across, pivot at the bottom edge",
     {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, -100}, {0, 80}},
     1.0f,
     {{0, 150}, {1000, 230}}},
    {"scale grows about the pivot, not the centre",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}},
     2.0f,
     {{500, 250}, {700, 350}}},
};

TEST_F(UiRectTest, AnchorsPivotAndScalePlaceTheRectangle) {
  for (const RectCase& c : kRectCases) {
    SCOPED_TRACE(c.why);
    auto* rect = Element("E", c.layout);
    // In the last row 100 x 50 doubles to 200 x 100 while the lower left pivot stays at (500,
    // 250), so the far corner reaches (700, 350).
    rect->GetTransform().SetLocalScale(Vec3(c.scale));
    const Rect r = rect->CanvasRect();
    EXPECT_NEAR(r.min.x, c.expected.min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, c.expected.min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, c.expected.max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, c.expected.max.y, 1e-3f);
  }
}

TEST_F(UiRectTest, OffsetsInsetAStretchedForm) {
  // The safe-margin inset: upper-right offset (-40, 0), lower-left (40, 0).
  auto* form = Element("Form", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // Each setter has to leave the opposite corner where it is, or the second call would undo the
  // first.
  form->SetOffsetMax({-40.0f, 0.0f});
  form->SetOffsetMin({40.0f, 0.0f});
  EXPECT_EQ(form->CanvasRect(), (Rect{{40, 0}, {960, 500}}));
  EXPECT_EQ(form->OffsetMin(), Vec2(40.0f, 0.0f));
  EXPECT_EQ(form->OffsetMax(), Vec2(-40.0f, 0.0f));
  // sizeDelta is the upper offset minus the lower one: -40 - 40 = -80 across, so 1000 shrinks to
  // 920.
  EXPECT_EQ(form->sizeDelta, Vec2(-80.0f, 0.0f));
}

TEST_F(UiRectTest, ChildrenFollowTheParentsPlaceAndScale) {
  auto* panel = Element("Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {400, 200}});
  panel->GetTransform().SetLocalScale(Vec3(0.5f));
  // The child hangs by its upper right corner from the panel's, and the panel's half scale reaches
  // its size too: 40 x 20 becomes 20 x 10.
  auto* child = Element("Child", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}}, &panel->Owner());
  // Panel centre at (600, 250), half size: its upper right corner is (700, 300).
  EXPECT_EQ(child->CanvasRect(), (Rect{{680, 290}, {700, 300}}));
}

TEST_F(UiRectTest, LocalPositionAndAnchoredPositionMoveTogether) {
  auto* form = Element("Form", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto* corner = Element("Corner", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50}});
  // Pivot and anchors are both centred on the canvas, so for this form local and anchored position
  // are the same numbers.
  form->GetTransform().SetLocalPosition({0.0f, -1100.0f, 0.0f});  // how the exit slide moves a form
  EXPECT_EQ(form->AnchoredPosition(), Vec2(0.0f, -1100.0f));
  EXPECT_EQ(form->CanvasRect().min, Vec2(0.0f, -1100.0f));

  // A corner-anchored element's local position is its pivot relative to the canvas centre.
  corner->CanvasRect();
  // The pivot lies at (10, 10) and the canvas centre at (500, 250): 10 - 500 = -490 and 10 - 250 =
  // -240. The anchored position counts from the corner instead, so the two differ by a fixed
  // amount and a step of 10 moves both by 10.
  EXPECT_EQ(Vec2(corner->GetTransform().LocalPosition()), Vec2(-490.0f, -240.0f));
  corner->SetAnchoredPosition({20.0f, 10.0f});
  EXPECT_EQ(Vec2(corner->GetTransform().LocalPosition()), Vec2(-480.0f, -240.0f));
}

TEST_F(UiRectTest, CanvasScalerMatchesWidthOrHeight) {
  engine::ui::Screen::SetSize({1080.0f, 2400.0f});
  auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
  scaler->referenceResolution = {1080.0f, 1920.0f};

  scaler->matchWidthOrHeight = 0.0f;  // keep the width: a taller screen shows more canvas
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
  EXPECT_EQ(canvas->Size(), Vec2(1080.0f, 2400.0f));

  scaler->matchWidthOrHeight = 1.0f;  // keep the height: the canvas is narrower than the reference
  // 2400 / 1920 = 1.25 pixels per canvas unit, which leaves 1080 / 1.25 = 864 units across.
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.25f);
  EXPECT_NEAR(canvas->Size().x, 864.0f, 1e-3f);
  EXPECT_NEAR(canvas->Size().y, 1920.0f, 1e-3f);

  scaler->matchWidthOrHeight = 0.5f;  // the log-average: sqrt(1 * 1.25)
  EXPECT_NEAR(canvas->ScaleFactor(), 1.118034f, 1e-5f);
}

TEST_F(UiRectTest, BadScreenAndReferenceSizesAreLoggedAndIgnored) {
  engine::ui::Screen::SetSize({0.0f, 100.0f});
  // One bad side refuses the whole size: the height of 100 is not taken either.
  EXPECT_EQ(engine::ui::Screen::Size(), Vec2(1000.0f, 500.0f));
  auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
  scaler->referenceResolution = {0.0f, 1920.0f};
  // A zero reference width gives no usable ratio, so the canvas stays unscaled.
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
  EXPECT_TRUE(log.Contains("screen size"));
  EXPECT_TRUE(log.Contains("reference resolution"));
}

}  // namespace
