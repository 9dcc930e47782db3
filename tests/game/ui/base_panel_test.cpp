// The panel base: entrance and exit motion, the buttons' pop-in and pulse,
// and the safe margin from the channel information.
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "game/ui/button_anime.h"
#include "game/ui/ui_manager.h"
#include "tests/support/ui_panel_fixture.h"
#include "tests/support/ui_probe_panel.h"

namespace {

using engine::Vec3;

class BasePanelTest : public testsupport::PanelTest {
 protected:
  // Drops cached resources, so a template registered with one test's fields is not carried over
  // into the next test.
  ~BasePanelTest() override { engine::Resources::ClearCache(); }

  // The fields set up the probe panel's template, so they must be registered before the panel is
  // shown.
  ProbePanel* Show(const nlohmann::json& fields = nlohmann::json::object()) {
    RegisterProbePanelTemplate(fields);
    return UIManager::Instance().ShowPanel<ProbePanel>();
  }
  static engine::Transform& FormOf(ProbePanel& panel) { return panel.formTransForm->Owner().GetTransform(); }
  // Reads x alone and takes it for the whole scale.
  static float ScaleOf(const engine::ui::Button& button) { return button.Owner().GetTransform().LocalScale().x; }
};

TEST_F(BasePanelTest, TheCreationStepFindsOrAddsTheTwoAlphaGroups) {
  ProbePanel* panel = Show();
  ASSERT_TRUE(panel->panelCanvasGroup);
  ASSERT_TRUE(panel->canvasGroup);
  // One group sits on the panel's own object and the other on its first child, so the two can fade
  // separately.
  EXPECT_EQ(&panel->panelCanvasGroup->Owner(), &panel->Owner());
  EXPECT_EQ(&panel->canvasGroup->Owner(), panel->Owner().Child(0));
}

TEST_F(BasePanelTest, TheEntrancePopsTheFormAndFadesItInEvenWhileTheGameIsPaused) {
  // Stopped before the panel opens: the entrance must not depend on scaled game time, or it would
  // stay at its first frame.
  engine::Time::SetTimeScale(0.0f);
  ProbePanel* panel = Show();
  EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 0.0f);
  EXPECT_FLOAT_EQ(panel->panelCanvasGroup->alpha, 0.0f);

  float largest = 0.0f;
  // Starts above any expected scale, so the first lower sample replaces it. With samples 0.6, 1.4,
  // 1.1, 0.85 the peak ends at 1.4 and this at 0.85. The limits below are looser than 1.5 and 0.8
  // because sampling once a frame can miss the exact turning points.
  float smallestAfterPeak = 10.0f;
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    const float scale = FormOf(*panel).LocalScale().x;
    if (scale > largest) largest = scale;
    else smallestAfterPeak = std::min(smallestAfterPeak, scale);
  }
  EXPECT_GT(largest, 1.3f) << "the form pops towards 1.5";
  EXPECT_LT(smallestAfterPeak, 0.95f) << "then dips towards 0.8";
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(FormOf(*panel).LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1.0f);
  EXPECT_FLOAT_EQ(panel->panelCanvasGroup->alpha, 1.0f);
}

TEST_F(BasePanelTest, TheExitSlidesTheFormDownShrinksItAndLeavesThePanelInactive) {
  ProbePanel* panel = Show();
  RunFor(0.5f);
  bool called = false;
  panel->HidePanel([&] { called = true; });
  // Brackets the length of the exit: still running after 0.25 s, finished by 0.55 s. The callback
  // may come only at the end.
  RunFor(0.25f);
  EXPECT_FALSE(called);
  RunFor(0.3f);
  EXPECT_TRUE(called);
  EXPECT_FALSE(panel->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(FormOf(*panel).LocalPosition().y, -1100.0f);
  EXPECT_FLOAT_EQ(FormOf(*panel).LocalScale().x, 0.0f);
  EXPECT_FLOAT_EQ(panel->panelCanvasGroup->alpha, 0.0f);
  EXPECT_FALSE(panel->hideCellBack) << "the completion runs once";
}

TEST_F(BasePanelTest, ButtonsPopInWithABounceAndThenPulseUntilOneIsPressed) {
  ProbePanel* panel = Show({{"OpenButtnAnime", true}, {"fadeTime", 0.5f}, {"buttons", {"Form/Ok"}}});
  const engine::ui::Button& ok = *panel->okBtn;
  Frames(1);  // Init, then the pop-in
  EXPECT_LT(ScaleOf(ok), 0.2f);
  // The pulse component is added only once the pop-in is over, so the two never drive the scale
  // together. The 0.6 s below outlast the fadeTime of 0.5.
  EXPECT_EQ(ok.Owner().GetComponent<ButtonAnime>(), nullptr);
  RunFor(0.6f);
  ASSERT_NE(ok.Owner().GetComponent<ButtonAnime>(), nullptr);

  // The pulse swings between 1 and 1.15.
  float largest = 0.0f;
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    largest = std::max(largest, ScaleOf(ok));
    // The small allowance under 1 is for float rounding.
    EXPECT_GE(ScaleOf(ok), 0.999f);
  }
  EXPECT_NEAR(largest, 1.15f, 0.02f);

  // Pressing stills every pulse and settles this button at its base scale.
  PressAndHold(ok);
  RunFor(0.5f);
  EXPECT_NEAR(ScaleOf(ok), 1.0f, 1e-4f);
  // A button merely passing through its base scale would have moved on 0.3 s later.
  const float held = ScaleOf(ok);
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(ScaleOf(ok), held);

  Lift();
  // The pulse's sequence must have outlived the press; releasing sets it running again.
  ASSERT_NE(engine::Tweens::Find(ok.Owner().GetComponent<ButtonAnime>()->sequence), nullptr);
  EXPECT_FALSE(engine::Tweens::Find(ok.Owner().GetComponent<ButtonAnime>()->sequence)->IsPaused());
  RunFor(0.1f);
  EXPECT_GT(ScaleOf(ok), 1.01f) << "releasing resumes the pulse";
}

TEST_F(BasePanelTest, TheSafeMarginInsetsALandscapeFormSideways) {
  ProbePanel* panel = Show();
  SendChannel(R"({"safeSize": 40})");
  EXPECT_EQ(panel->width, 40);
  EXPECT_FLOAT_EQ(panel->formTransForm->OffsetMin().x, 40.0f);
  // Negative because the upper offset is measured from the parent's far edge: a margin of 40 gives
  // 40 on the left and -40 on the right.
  EXPECT_FLOAT_EQ(panel->formTransForm->OffsetMax().x, -40.0f);
  EXPECT_FLOAT_EQ(panel->formTransForm->OffsetMin().y, 0.0f);
  EXPECT_FLOAT_EQ(panel->formTransForm->OffsetMax().y, 0.0f);
}

TEST_F(BasePanelTest, TheSafeMarginOfAPortraitFormLowersItsUpperEdge) {
  ProbePanel* panel = Show({{"IsPortrait", true}});
  SendChannel(R"({"safeSize": 60})");
  // In portrait the margin is kept in hight and applied to one edge: 60 becomes an upper offset of
  // -60, and the lower and left edges stay at 0.
  EXPECT_EQ(panel->hight, 60);
  EXPECT_FLOAT_EQ(panel->formTransForm->OffsetMax().y, -60.0f);
  EXPECT_FLOAT_EQ(panel->formTransForm->OffsetMin().y, 0.0f);
  EXPECT_FLOAT_EQ(panel->formTransForm->OffsetMin().x, 0.0f);
}

}  // namespace
