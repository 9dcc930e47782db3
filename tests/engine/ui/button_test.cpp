// The pressed look of a button: in on the press, out on the release or when
// the finger slides off, and none at all for a button that cannot be used.
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::UiInput;

// One 200 x 100 button in the middle of the 1000 x 500 screen, orange, at (0, 50).
class ButtonPressTest : public uitest::UiTest {
 protected:
  ButtonPressTest() {
    rect = Element("Button", {.position = {0.0f, 50.0f}, .size = {200.0f, 100.0f}});
    image = rect->Owner().AddComponent<engine::ui::Image>();
    image->color = kOrange;
    button = rect->Owner().AddComponent<Button>();
    button->onClick.Subscribe([this] { ++clicks; });
  }
  // Red and green start well above zero, so darkening has room to show in both.
  static constexpr Color kOrange{1.0f, 0.5f, 0.25f, 1.0f};
  // The centre of the button: 1000 / 2 + 0 across and 500 / 2 + 50 up. The button covers x
  // 400..600 and y 250..350, which leaves kOff outside.
  static constexpr Vec2 kOn{500.0f, 300.0f};
  static constexpr Vec2 kOff{900.0f, 50.0f};

  // Compares exactly, so a release that left even a small remainder of the offset or the tint
  // would fail.
  bool LooksAtRest() const { return rect->AnchoredPosition() == Vec2(0.0f, 50.0f) && image->color == kOrange; }

  engine::ui::RectTransform* rect = nullptr;
  engine::ui::Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonPressTest, APressMovesTheFaceDownAndDarkensItAndTheReleaseClicksAndRestoresIt) {
  // Set here so that the expected position, 50 - 6 = 44, does not depend on the default offset.
  button->pressedOffset = {0.0f, -6.0f};
  UiInput::PointerDown(0, kOn);
  EXPECT_TRUE(button->LooksPressed());
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(0.0f, 44.0f));
  EXPECT_LT(image->color.r, kOrange.r);
  EXPECT_LT(image->color.g, kOrange.g);
  EXPECT_EQ(image->color.a, kOrange.a);
  EXPECT_EQ(clicks, 0) << "the click waits for the release";
  // No frame is stepped in this test: the click and the return to rest both happen inside the
  // pointer call.
  UiInput::PointerUp(0, kOn);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->LooksPressed());
  EXPECT_TRUE(LooksAtRest());
}

TEST_F(ButtonPressTest, APressNearTheTopEdgeKeepsItsFingerWhenTheFaceMovesDown) {
  // The face spans y 250..350 on screen; pressed, it moves to 242..342.
  const Vec2 nearTop{500.0f, 347.0f};
  UiInput::PointerDown(0, nearTop);
  // 347 lies inside the resting face but above 342, the top of the pressed one. The small sideways
  // move makes the button judge the finger again, and a test against the moved face would wrongly
  // let go.
  UiInput::PointerMove(0, nearTop + Vec2(1.0f, 0.0f));
  EXPECT_TRUE(button->LooksPressed()) << "its own move must not slide it out from under the finger";
  UiInput::PointerUp(0, nearTop);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(LooksAtRest());
}

TEST_F(ButtonPressTest, SlidingOffSpringsBackAndSlidingOnPressesAgainAndReleasingOffDoesNotClick) {
  UiInput::PointerDown(0, kOn);
  UiInput::PointerMove(0, kOff);
  EXPECT_FALSE(button->LooksPressed());
  EXPECT_TRUE(LooksAtRest());
  UiInput::PointerMove(0, kOn);
  EXPECT_TRUE(button->LooksPressed());
  UiInput::PointerMove(0, kOff);
  UiInput::PointerUp(0, kOff);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(LooksAtRest());
  // Finger 1 never went down, so moving it onto the button must not count as sliding back on.
  UiInput::PointerMove(1, kOn);
  EXPECT_FALSE(button->LooksPressed()) << "a finger passing over is no press";
}

TEST_F(ButtonPressTest, AButtonThatCannotBeUsedDoesNotMove) {
  const auto pressAndRelease = [this](const char* why) {
    UiInput::PointerDown(0, kOn);
    EXPECT_FALSE(button->LooksPressed()) << why;
    EXPECT_TRUE(LooksAtRest()) << why;
    UiInput::PointerUp(0, kOn);
    EXPECT_EQ(clicks, 0) << why;
  };
  button->interactable = false;
  pressAndRelease("not interactable");
  // Usable again by its own flag, so the second round can be refused only because of the group.
  button->interactable = true;
  rect->Owner().AddComponent<engine::ui::CanvasGroup>()->interactable = false;
  pressAndRelease("under a non-interactable group");
}

TEST_F(ButtonPressTest, WhatChangesWhileHeldIsKeptOnTheRelease) {
  UiInput::PointerDown(0, kOn);
  // The game moves the button and gives it a new colour while it is held.
  rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(100.0f, 0.0f));
  // Differs from both the resting orange and its darkened form, so putting back a remembered
  // colour on release would show.
  const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
  image->color = grey;
  // The button's centre is now at x = 600, so the finger is still on it. The release has to take
  // back its own offset from the current position; restoring the position saved at the press would
  // give x = 0 and lose the game's move.
  UiInput::PointerUp(0, {600.0f, 300.0f});
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(100.0f, 50.0f));
  EXPECT_EQ(image->color, grey);
}

TEST_F(ButtonPressTest, AButtonHiddenWhileHeldComesBackAtRest) {
  UiInput::PointerDown(0, kOn);
  rect->Owner().SetActive(false);
  // Hiding undoes the pressed look at once, without waiting for a release or a frame.
  EXPECT_TRUE(LooksAtRest());
  rect->Owner().SetActive(true);
  // This release comes after the look was already undone. Taking the offset back a second time
  // would leave the face above its resting 50.
  UiInput::PointerUp(0, kOn);
  EXPECT_TRUE(LooksAtRest());
  EXPECT_FALSE(button->LooksPressed());
}

}  // namespace
