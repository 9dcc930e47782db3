// The panel manager: one panel per class under the shared canvas, created
// on demand, hidden through its exit and destroyed exactly once.
#include "game/ui/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "tests/support/ui_panel_fixture.h"
#include "tests/support/ui_probe_panel.h"

namespace {

// A panel class with no template.
class AbsentPanel : public ProbePanel {};
// The registered name is the one in the template path that the missing-template test expects in
// the log, UI/AbsentPanel.
ENGINE_REGISTER_TYPE(AbsentPanel, "AbsentPanel")

class UIManagerTest : public testsupport::PanelTest {
 protected:
  // The template is registered before a test body runs, so ShowPanel<ProbePanel> has something to
  // build from. The resource cache is reached through static calls and outlives the fixture, hence
  // the clearing in the destructor.
  UIManagerTest() { RegisterProbePanelTemplate(); }
  ~UIManagerTest() override { engine::Resources::ClearCache(); }

  static UIManager& Panels() { return UIManager::Instance(); }
  // Dereferences the manager's canvas reference unchecked, so it may be called just while that
  // canvas exists.
  static engine::SceneObject& Canvas() { return *Panels().canvasTrans.Get(); }
};

TEST_F(UIManagerTest, ShowCreatesThePanelOnceUnderTheCanvasAndShowingAgainBringsItOnTop) {
  ProbePanel* first = Panels().ShowPanel<ProbePanel>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Owner().Parent(), &Canvas());
  EXPECT_EQ(first->shows, 1);

  // The later sibling takes the last place under the canvas, so the index check below holds only
  // if the second show moves the panel.
  engine::CreateObject("Later", &Canvas());
  Frames(30);
  // This word is logged when an existing panel is shown again, not when a show creates it, so its
  // count tells the two paths apart.
  EXPECT_FALSE(log.Contains("显示"));

  ProbePanel* again = Panels().ShowPanel<ProbePanel>();
  EXPECT_EQ(again, first);
  EXPECT_EQ(log.Count("显示"), 1u);
  EXPECT_EQ(first->shows, 2);
  EXPECT_EQ(first->Owner().SiblingIndex(), Canvas().ChildCount() - 1) << "a shown panel is drawn on top";
  EXPECT_EQ(Canvas().GetComponentsInChildren<ProbePanel>(true).size(), 1u);
  // The entrance replays: the form starts from transparent again.
  EXPECT_FLOAT_EQ(first->panelCanvasGroup->alpha, 0.0f);
  Frames(30);
  EXPECT_EQ(first->inits, 1) << "Init runs once per panel, not per show";
}

TEST_F(UIManagerTest, HideOfAPanelThatIsNotThereDoesNothing) {
  Panels().HidePanel<ProbePanel>();
  Frames(60);
  EXPECT_TRUE(Panels().panelDic.empty());
  EXPECT_FALSE(log.Contains("删除面板"));
}

TEST_F(UIManagerTest, GetMakesTheRegisteredPanelHiddenAndItStartsOnTheFrameAfterItIsShown) {
  ProbePanel* got = Panels().GetPanel<ProbePanel>();
  ASSERT_NE(got, nullptr);
  EXPECT_FALSE(got->Owner().ActiveSelf());
  EXPECT_EQ(got->shows, 0);
  EXPECT_EQ(Panels().GetPanel<ProbePanel>(), got);
  Frames(5);
  EXPECT_EQ(got->inits, 0) << "an inactive panel does not start";

  EXPECT_EQ(Panels().ShowPanel<ProbePanel>(), got);
  EXPECT_TRUE(got->Owner().ActiveSelf());
  // Showing activates the panel at once, but Init waits for the next frame: 0 here, 1 after one
  // frame. Code that fills a panel straight after ShowPanel therefore runs before its Init.
  EXPECT_EQ(got->inits, 0);
  Frames(1);
  EXPECT_EQ(got->inits, 1);
}

TEST_F(UIManagerTest, HideRunsTheExitAndThenDestroysThePanelSoTheNextShowMakesAFreshOne) {
  // A Ref turns false once its object is destroyed, where a raw pointer would dangle, so the end
  // of the panel can be tested.
  const engine::Ref<ProbePanel> first = Panels().ShowPanel<ProbePanel>();
  Frames(30);
  Panels().HidePanel<ProbePanel>();
  Frames(20);  // a third of a second: still leaving
  ASSERT_TRUE(first);
  EXPECT_EQ(Panels().panelDic.count("ProbePanel"), 1u);

  // Together with the 20 frames above this makes about 0.83 s, past the end of the exit. Until
  // then the dictionary keeps its entry for the leaving panel.
  RunFor(0.5f);
  EXPECT_FALSE(first);
  EXPECT_TRUE(Panels().panelDic.empty());
  EXPECT_EQ(log.Count("删除面板"), 1u);

  ProbePanel* fresh = Panels().ShowPanel<ProbePanel>();
  ASSERT_NE(fresh, nullptr);
  Frames(1);
  EXPECT_EQ(fresh->inits, 1);
}

TEST_F(UIManagerTest, APanelHiddenWhileTimeStandsStillIsDestroyedOnlyOnceTimeRunsAgain) {
  const engine::Ref<ProbePanel> panel = Panels().ShowPanel<ProbePanel>();
  Frames(30);
  // At scale 0 the exit makes no progress although frames go on, so even three seconds leave the
  // panel active.
  engine::Time::SetTimeScale(0.0f);
  Panels().HidePanel<ProbePanel>();
  RunFor(3.0f);
  EXPECT_TRUE(panel);
  EXPECT_TRUE(panel->Owner().ActiveSelf());

  engine::Time::SetTimeScale(1.0f);
  // None of the exit elapsed while time stood still, so its full length is still to run; 0.6 s
  // covers it.
  RunFor(0.6f);
  EXPECT_FALSE(panel);
  EXPECT_EQ(log.Count("删除面板"), 1u);
}

// Choosing a level hides the home panel, and the loading scene hides it
// again at once; a panel may also be shown again while it is leaving.
TEST_F(UIManagerTest, ASecondHideDuringTheExitDestroysThePanelOnce) {
  const engine::Ref<ProbePanel> panel = Panels().ShowPanel<ProbePanel>();
  Frames(30);
  Panels().HidePanel<ProbePanel>();
  Frames(10);
  // The second hide comes about 0.17 s into the exit. The 1.5 s after it would be enough for a
  // second exit too, so a double destroy would show as two log lines.
  Panels().HidePanel<ProbePanel>();
  RunFor(1.5f);
  EXPECT_FALSE(panel);
  EXPECT_EQ(log.Count("删除面板"), 1u);
  EXPECT_TRUE(Panels().panelDic.empty());
}

TEST_F(UIManagerTest, AShowDuringTheExitKeepsThePanelAndPutsItBackAtRest) {
  const engine::Ref<ProbePanel> panel = Panels().ShowPanel<ProbePanel>();
  Frames(30);
  Panels().HidePanel<ProbePanel>();
  Frames(10);
  // The show has to call off the pending destroy, which would otherwise fall within the next two
  // seconds.
  EXPECT_EQ(Panels().ShowPanel<ProbePanel>(), panel.Get());
  RunFor(2.0f);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->Owner().ActiveSelf());
  EXPECT_FALSE(log.Contains("删除面板"));
  // The interrupted exit must leave nothing half done: scale back to 1, offset to 0 and alpha to
  // 1.
  EXPECT_FLOAT_EQ(panel->formTransForm->Owner().GetTransform().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(panel->formTransForm->Owner().GetTransform().LocalPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(panel->panelCanvasGroup->alpha, 1.0f);

  // A hide that was called off must not block a later one, which still destroys the panel once.
  Panels().HidePanel<ProbePanel>();
  RunFor(1.0f);
  EXPECT_FALSE(panel);
  EXPECT_EQ(log.Count("删除面板"), 1u);
}

TEST_F(UIManagerTest, AMissingTemplateIsReportedAndGivesNoPanel) {
  EXPECT_EQ(Panels().ShowPanel<AbsentPanel>(), nullptr);
  EXPECT_EQ(Panels().GetPanel<AbsentPanel>(), nullptr);
  Panels().HidePanel<AbsentPanel>();
  EXPECT_TRUE(log.Contains("no panel template UI/AbsentPanel"));
  // The failed lookups must not leave a null entry behind under the class name.
  EXPECT_TRUE(Panels().panelDic.empty());
}

TEST_F(UIManagerTest, ATemplateWithoutThePanelIsReportedAndLeavesNothingBehind) {
  // Replaces the fixture's template with one that has an object but no panel component, so
  // creation gets further than with no template and fails at the component.
  engine::Resources::Register("UI/ProbePanel", {{"name", "NotAPanel"}});
  EXPECT_EQ(Panels().ShowPanel<ProbePanel>(), nullptr);
  Frames(1);
  EXPECT_TRUE(log.Contains("has no ProbePanel component"));
  EXPECT_TRUE(Panels().panelDic.empty());
  EXPECT_EQ(Canvas().ChildCount(), 0u);
}

TEST_F(UIManagerTest, TheCanvasAndItsPanelsSurviveASceneLoad) {
  runtime.Scenes().Register("Other", [] { engine::CreateObject("Floor"); });
  const engine::Ref<ProbePanel> panel = Panels().ShowPanel<ProbePanel>();
  // Both Refs are taken before the load and would turn false if it destroyed their objects.
  const engine::Ref<engine::SceneObject> canvas = Panels().canvasTrans;
  runtime.Scenes().LoadScene("Other");
  Frames(2);
  EXPECT_TRUE(canvas);
  EXPECT_TRUE(panel);
  EXPECT_EQ(Panels().GetPanel<ProbePanel>(), panel.Get());
}

}  // namespace
