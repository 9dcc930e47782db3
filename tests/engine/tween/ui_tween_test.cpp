// Tweens of interface widgets: anchored positions, alphas, colours, bars.
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/support/runtime_fixture.h"

namespace {

using engine::Ease;
using engine::Tweens;
using engine::Vec2;

// Runs tweens on interface widgets in a stepped scene and reads the results back from the
// components. The constructor makes the canvas first, because Widget parents its objects to it.
// The tests start their tweens, then step quarter-second frames, so four frames make one second
// and expected values can be worked out by hand.
class TweenUiTest : public testsupport::RuntimeTest {
 protected:
  TweenUiTest() {
    canvas = runtime.CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
  }
  engine::SceneObject* Widget(const char* name) {
    engine::SceneObject* o = runtime.CreateObject(name, canvas);
    o->AddComponent<engine::ui::RectTransform>();
    return o;
  }
  engine::SceneObject* canvas = nullptr;
};

TEST_F(TweenUiTest, AnchoredPositionAlphaAndColourReachTheirTargets) {
  auto* rect = Widget("Hand")->GetComponent<engine::ui::RectTransform>();
  auto* group = rect->Owner().AddComponent<engine::ui::CanvasGroup>();
  auto* text = rect->Owner().AddComponent<engine::ui::Text>();
  Tweens::AnchorPos(rect, {0.0f, 40.0f}, 1.0f).SetEase(Ease::Linear);
  Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::ColorTo(text, {0.0f, 0.0f, 0.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
  // Half of the one-second run: y goes 0 to 40 and reads 20, while alpha and red go 1 to 0 and
  // read 0.5.
  Frames(2, 0.25f);
  EXPECT_NEAR(rect->AnchoredPosition().y, 20.0f, 1e-4f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  EXPECT_NEAR(text->color.r, 0.5f, 1e-4f);
  // 1.25 s in total, past the end, so the position must sit exactly on its target.
  Frames(3, 0.25f);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(0.0f, 40.0f));
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(TweenUiTest, LoadingBarSequenceFadesThenFills) {
  engine::SceneObject* bar = Widget("Bar");
  auto* fill = Widget("Fill")->AddComponent<engine::ui::Image>();
  fill->color.a = 0.0f;
  auto* slider = bar->AddComponent<engine::ui::Slider>();
  slider->fillRect = fill->GetComponent<engine::ui::RectTransform>();
  bool done = false;
  auto& seq = Tweens::Sequence();
  seq.Append(Tweens::Fade(fill, 1.0f, 1.0f).SetEase(Ease::OutCirc))
      .Append(Tweens::SliderValue(slider, 0.6f, 1.0f))
      .Append(Tweens::SliderValue(slider, 1.0f, 1.0f))
      .OnComplete([&] { done = true; });
  // One second covers just the fade; the slider tween must not have started.
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(fill->color.a, 1.0f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  Frames(4, 0.25f);
  EXPECT_NEAR(slider->Value(), 0.6f, 1e-5f);
  EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.6f, 1e-5f) << "the fill spans the value";
  EXPECT_FALSE(done);
  // The last member starts from 0.6 and ends at 3 s, and the sequence completes in that same
  // frame.
  Frames(4, 0.25f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
}

TEST_F(TweenUiTest, TweenOfARemovedComponentEndsQuietly) {
  auto* image = Widget("Icon")->AddComponent<engine::ui::Image>();
  int calls = 0;
  Tweens::Fade(image, 0.0f, 1.0f).OnComplete([&] { ++calls; });
  runtime.Step(0.25f);
  engine::Destroy(image);
  // 2.25 s in total, well past the tween's one second, so a completion would have shown by now.
  Frames(8, 0.25f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Tweens::RunningCount(), 0u);
}

}  // namespace
