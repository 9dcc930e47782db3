// Interface elements turned by their rotation about z: the corners they are
// drawn at, the area a touch hits, and parents turning their children.
#include <gtest/gtest.h>

#include <variant>

#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::ui::DrawQuad;

class RotatedElementsTest : public uitest::UiTest {
 protected:
  // Degrees count counter-clockwise about the layout's pivot. The Image is what gives the element
  // a quad to draw and an area to hit; a bare element has neither.
  engine::ui::RectTransform* TurnedImage(const char* name, const uitest::Layout& layout, float degrees,
                                         engine::SceneObject* parent = nullptr) {
    auto* rect = Element(name, layout, parent);
    rect->Owner().AddComponent<engine::ui::Image>();
    rect->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    return rect;
  }

  // Looks through everything under the point, not just the topmost graphic, so other elements
  // lying above cannot change the answer. Owners are compared by address because names may repeat.
  bool Hits(const engine::ui::RectTransform& rect, Vec2 point) {
    for (engine::ui::Graphic* g : engine::ui::RaycastAll(*canvas, point))
      if (&g->Owner() == &rect.Owner()) return true;
    return false;
  }

  // Keeps the drawing order and skips draw list items of other kinds. The quads are copied, so
  // they stay usable after the list is gone and do not follow later changes to the elements.
  std::vector<DrawQuad> Quads() {
    std::vector<DrawQuad> quads;
    for (const auto& item : engine::ui::CollectDrawList(*canvas).items)
      if (const auto* q = std::get_if<DrawQuad>(&item)) quads.push_back(*q);
    return quads;
  }
};

// The names belong to the element's own frame, counter-clockwise from its lower left. After a half
// turn the corner called "lower left" is therefore found at the upper right.
void ExpectCorners(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& want) {
  const char* names[] = {"lower left", "lower right", "upper right", "upper left"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i].x, want[i].x, 1e-3f) << names[i];
    EXPECT_NEAR(corners[i].y, want[i].y, 1e-3f) << names[i];
  }
}

// A 200 x 40 button centred at (500, 250) on the 1000 x 500 canvas.
constexpr uitest::Layout kBar{.size = {200.0f, 40.0f}};

// Upright, the 200 x 40 bar covers x 480..520 and y 150..350, so (500, 330) is inside and (580,
// 250) is not. On the diagonal, (560, 310) is 60 right and 60 up from the centre: about 85 along
// the bar, within its half length of 100. (590, 235) lies about 74 across it, far beyond the half
// height of 20.
TEST_F(RotatedElementsTest, ATurnedButtonIsHitInsideItsTurnedRectangleOnly) {
  const struct {
    const char* why;
    float degrees;
    Vec2 point;
    bool hit;
  } cases[] = {
      {"upright: past the ends of the bar but inside its turned place", 90.0f, {500, 330}, true},
      {"upright: on the bar's unturned end", 90.0f, {580, 250}, false},
      {"upright: the middle", 90.0f, {500, 250}, true},
      {"turned half round: the end again", -180.0f, {580, 250}, true},
      {"diagonal: along the turned bar", 45.0f, {560, 310}, true},
      {"diagonal: a corner of the unturned bar", 45.0f, {590, 235}, false},
      {"unturned: the end of the bar", 0.0f, {599, 250}, true},
      {"unturned: just past its top edge", 0.0f, {500, 271}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    auto* rect = TurnedImage("Bar", kBar, c.degrees);
    EXPECT_EQ(Hits(*rect, c.point), c.hit);
    runtime.DestroyImmediate(&rect->Owner());
  }
}

TEST_F(RotatedElementsTest, ATapOnATurnedButtonClicksItAndATapBesideItDoesNot) {
  auto* rect = TurnedImage("Bar", kBar, 90.0f);
  int clicks = 0;
  rect->Owner().AddComponent<engine::ui::Button>()->onClick.Subscribe([&] { ++clicks; });
  // Press and release fall on the same point with no frame between them, so the click has to
  // arrive during the calls themselves.
  const auto tap = [](Vec2 at) {
    engine::ui::UiInput::PointerDown(0, at);
    engine::ui::UiInput::PointerUp(0, at);
  };
  tap({500, 340});
  EXPECT_EQ(clicks, 1) << "inside the upright bar, above its unturned rectangle";
  tap({590, 250});
  // The count runs on from the first tap, so staying at 1 means the second added nothing.
  EXPECT_EQ(clicks, 1) << "inside the unturned rectangle only";
  EXPECT_NEAR(rect->CanvasCenter().x, 500.0f, 1e-3f);
}

TEST_F(RotatedElementsTest, AParentTurnsItsChildAboutItsOwnPivotAndTheTurnsAdd) {
  // A 300 x 300 parent centred on the canvas, turned a quarter; a 20 x 20
  // child 100 to the right of its centre ends up 100 above it.
  auto* wheel = Element("Wheel", {.size = {300.0f, 300.0f}});
  // The wheel gets no Image, so the prize's quad is the first in the draw list and Quads().at(0)
  // below is the prize.
  wheel->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  auto* prize = Element("Prize", {.position = {100.0f, 0.0f}, .size = {40.0f, 20.0f}}, &wheel->Owner());
  prize->Owner().AddComponent<engine::ui::Image>();
  // The child's centre is now (500, 350). Had it moved without turning, its top edge would be at
  // 360, so y 365 shows that it turned as well: upright it reaches 370.
  EXPECT_TRUE(Hits(*prize, {500, 365})) << "the child moved with its parent's turn";
  EXPECT_FALSE(Hits(*prize, {600, 250})) << "its unturned place";
  ExpectCorners(Quads().at(0).Corners(), {{{510, 330}, {510, 370}, {490, 370}, {490, 330}}});

  // The child's own turn adds to its parent's: 90 + 90 turns it half round.
  prize->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  // Half round about the same centre (500, 350), the lower left corner lands at the upper right,
  // (520, 360).
  ExpectCorners(Quads().at(0).Corners(), {{{520, 360}, {480, 360}, {480, 340}, {520, 340}}});

  // A parent mirrored across x turns its children the other way round.
  wheel->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  // The mirror also carries the child's centre from 100 right of the wheel's to 100 left of it, to
  // (400, 250).
  wheel->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  prize->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
  // Reversed to -30 degrees, the corner 20 right and 10 below the centre goes to y = -10 - 8.66 =
  // -18.66. Turned the ordinary way it would be at 10 - 8.66 = 1.34, so the bound of -9 tells the
  // two apart.
  const Vec2 rightOfCentre = Quads().at(0).Corners()[1] - Vec2(400, 250);  // the canvas's lower right corner
  EXPECT_LT(rightOfCentre.y, -9.0f) << "turned clockwise on the canvas, so its right end dips";
}

TEST_F(RotatedElementsTest, DrawnCornersOfATurnedImage) {
  const struct {
    const char* why;
    uitest::Layout layout;
    float degrees;
    std::array<Vec2, 4> corners;
  } cases[] = {
      {"a quarter about the lower left pivot",
       {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100}},
       90.0f,
       {{{100, 100}, {100, 300}, {0, 300}, {0, 100}}}},
      {"an eighth about the centre: a diamond",
       {.size = {100.0f, 100.0f}},
       45.0f,
       {{{500.0f, 250.0f - 70.7107f}, {570.7107f, 250}, {500.0f, 320.7107f}, {429.2893f, 250}}}},
      {"clockwise a quarter about the upper right pivot",
       {{0, 0}, {0, 0}, {1, 1}, {300, 300}, {200, 100}},
       -90.0f,
       {{{200, 500}, {200, 300}, {300, 300}, {300, 500}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    auto* rect = TurnedImage("Image", c.layout, c.degrees);
    const std::vector<DrawQuad> quads = Quads();
    // An assertion that ends the test, since quads[0] must not be read from an empty list.
    ASSERT_EQ(quads.size(), 1u);
    ExpectCorners(quads[0].Corners(), c.corners);
    EXPECT_EQ(quads[0].rect, rect->CanvasRect()) << "the rectangle itself stays unturned, in the element's frame";
    // Destroyed at once, as no frame runs between the rounds; a leftover image would make two
    // quads in the next one.
    runtime.DestroyImmediate(&rect->Owner());
  }
}

TEST_F(RotatedElementsTest, AnUnturnedImageCarriesNoTurn) {
  TurnedImage("Image", kBar, 0.0f);
  auto* turnedBack = TurnedImage("Back", kBar, 360.0f);
  const std::vector<DrawQuad> quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_TRUE(quads[0].turn.IsNone());
  // A turn of zero must leave the corners untouched by sine and cosine. The 360 degree image below
  // is compared with a tolerance because its angle may go through them.
  EXPECT_EQ(quads[0].Corners()[0], quads[0].rect.min) << "exactly, not to rounding";
  EXPECT_NEAR(quads[1].Corners()[0].x, turnedBack->CanvasRect().min.x, 1e-3f) << "a whole turn is no turn";
}

}  // namespace
