// Hit testing in drawing order, what blocks it, and press/release/click delivery.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::UiInput;

// Shared by the recorders of both buttons, so it holds the order of events across objects. The
// fixture clears it, since a global outlives each test.
std::vector<std::string> g_events;

// Notes "<object>:<event>" for every pointer event it hears.
class PointerRecorder : public engine::Component, public engine::ui::IPointerHandler {
 public:
  void OnPointerEnter(const engine::ui::PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const engine::ui::PointerEvent&) override { Note("exit"); }
  void OnPointerDown(const engine::ui::PointerEvent&) override { Note("down"); }
  void OnPointerUp(const engine::ui::PointerEvent&) override { Note("up"); }
  void OnPointerClick(const engine::ui::PointerEvent&) override { Note("click"); }

 private:
  void Note(const char* what) { g_events.push_back(Owner().Name() + ":" + what); }
};

// On a 2000 x 1000 screen with a scaler halving it to the 1000 x 500 canvas:
// a full-screen background, and buttons A and B overlapping in the middle,
// B later (on top). Canvas x 375..475 is A only, 475..525 both, 525..625 B only.
class UiInputTest : public uitest::UiTest {
 protected:
  // 2000 / 1000 and 1000 / 500 both give a scale of 2, so the scaler's choice between width and
  // height makes no difference here.
  UiInputTest() : UiTest({2000.0f, 1000.0f}) {
    g_events.clear();
    auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1000.0f, 500.0f};
    // Created first, so it lies below both buttons. It has an Image but no handler: it can be hit,
    // yet records no events.
    background = Element("Background", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->Owner().AddComponent<Image>();
    a = MakeButton("A", -50.0f);
    b = MakeButton("B", 50.0f);
  }
  // The x is the centre's distance from the middle of the canvas: A at -50 is centred on 450 and
  // covers 375..525. The recorder sits beside the Button on one object, so both hear the same
  // events. The click callback keeps the name pointer, so pass a string that outlives the button,
  // such as a literal.
  Button* MakeButton(const char* name, float x) {
    SceneObject& o = Element(name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {150, 100}})->Owner();
    o.AddComponent<Image>();
    o.AddComponent<PointerRecorder>();
    auto* button = o.AddComponent<Button>();
    button->onClick.Subscribe([this, name] { clicks.push_back(name); });
    return button;
  }
  // Screen pixels for a canvas point.
  static Vec2 Screen(float x, float y) { return {x * 2.0f, y * 2.0f}; }
  // Takes canvas units and converts them, as Raycast works in screen pixels. The handler's name
  // comes first, and the graphic's own is used where nothing handles the hit, as on the
  // background.
  std::string HitName(Vec2 canvasPoint) {
    const engine::ui::UiHit hit = engine::ui::Raycast(Screen(canvasPoint.x, canvasPoint.y));
    if (!hit) return "nothing";
    return hit.handler ? hit.handler->Name() : hit.graphic->Owner().Name();
  }
  // The move comes before the release, so that leaving one button and entering another is noticed
  // while the finger is still down.
  void Tap(Vec2 down, Vec2 up) {
    UiInput::PointerDown(0, Screen(down.x, down.y));
    UiInput::PointerMove(0, Screen(up.x, up.y));
    UiInput::PointerUp(0, Screen(up.x, up.y));
  }

  Image* background = nullptr;
  Button* a = nullptr;
  Button* b = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(UiInputTest, LaterSiblingIsHitFirst) {
  EXPECT_EQ(HitName({500, 250}), "B");
  EXPECT_EQ(HitName({425, 250}), "A");
  EXPECT_EQ(HitName({100, 100}), "Background");
  b->Owner().SetAsFirstSibling();  // now under the background, which has no handler
  EXPECT_EQ(HitName({600, 250}), "Background");
}

TEST_F(UiInputTest, InactiveObjectsAndNonBlockingGroupsLetTouchesThrough) {
  b->Owner().SetActive(false);
  EXPECT_EQ(HitName({500, 250}), "A");
  b->Owner().SetActive(true);

  auto* group = b->Owner().AddComponent<engine::ui::CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(HitName({500, 250}), "A");
  group->blocksRaycasts = true;
  group->alpha = 0.0f;  // invisible but still blocking
  EXPECT_EQ(HitName({500, 250}), "B");
}

TEST_F(UiInputTest, NonInteractableButtonBlocksButDoesNotClick) {
  b->interactable = false;
  Tap({500, 250}, {500, 250});
  EXPECT_TRUE(clicks.empty()) << "neither B (not interactable) nor A (covered) clicks";
  // Switched back on, so that the second tap is stopped by the group alone.
  b->interactable = true;
  b->Owner().AddComponent<engine::ui::CanvasGroup>()->interactable = false;
  Tap({500, 250}, {500, 250});
  EXPECT_TRUE(clicks.empty()) << "a non-interactable group disables its buttons";
}

TEST_F(UiInputTest, PressAndReleaseOnTheSameButtonClicks) {
  int downs = 0;
  a->onDown.Subscribe([&] { ++downs; });
  UiInput::PointerDown(0, Screen(425, 250));
  EXPECT_EQ(downs, 1) << "touch-down fires on the press";
  EXPECT_TRUE(clicks.empty());
  // Released 5 left of and 10 below the press but still on A: a click needs the same button, not
  // the same point.
  UiInput::PointerUp(0, Screen(420, 240));
  EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
  // Up comes before click, and exit comes last, when the lifted finger stops hovering.
  EXPECT_EQ(g_events, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(UiInputTest, DraggingOffBeforeReleaseCancelsTheClick) {
  Tap({425, 250}, {100, 100});
  EXPECT_TRUE(clicks.empty());
  // The exit arrives with the move, ahead of the release. A still hears "up" because it took the
  // press.
  EXPECT_EQ(g_events, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "A:up"}));

  g_events.clear();
  Tap({425, 250}, {600, 250});  // released over another button: neither clicks
  EXPECT_TRUE(clicks.empty());
  // B is entered and left but gets neither down nor up; the release belongs to A, where the press
  // began.
  EXPECT_EQ(g_events, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(UiInputTest, PointerOverUiForPointsAndFingers) {
  EXPECT_TRUE(engine::ui::IsPointerOverUi(Screen(100, 100)));  // the background catches it
  // With the background no longer a target, (100, 100) has nothing under it, while the buttons
  // still catch touches.
  background->raycastTarget = false;
  EXPECT_FALSE(engine::ui::IsPointerOverUi(Screen(100, 100)));
  EXPECT_TRUE(engine::ui::IsPointerOverUi(Screen(425, 250)));

  UiInput::PointerDown(3, Screen(425, 250));
  // Given a finger id instead of a point, the query answers for that finger's last place, so it
  // changes with the move below.
  EXPECT_TRUE(engine::ui::IsPointerOverUi(3));
  UiInput::PointerMove(3, Screen(100, 100));
  EXPECT_FALSE(engine::ui::IsPointerOverUi(3));
  UiInput::PointerUp(3, Screen(100, 100));
  EXPECT_FALSE(engine::ui::IsPointerOverUi(3));
}

TEST_F(UiInputTest, HandlerThatDestroysItsButtonOnClickIsSafe) {
  // Subscribed after the fixture's own callback, which has noted the click by then. The object is
  // destroyed while its click is still being delivered.
  a->onClick.Subscribe([this] { engine::Destroy(&a->Owner()); });
  Tap({425, 250}, {425, 250});
  EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
  // A frame runs before the check that A is gone and the background is hit in its place.
  runtime.Step(0.02f);
  EXPECT_EQ(HitName({425, 250}), "Background");
}

}  // namespace
