// Templates from data files: fields, references inside the template,
// nested template instances, shared data assets, and reported mistakes.
#include <string>
#include <vector>

#include "support/runtime_fixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;

struct TestTuning : engine::DataAsset {
  float speed = 0.0f;
  std::vector<std::string> names;
  static void Describe(engine::TypeBuilder<TestTuning>& t) {
    t.Field("speed", &TestTuning::speed).Field("names", &TestTuning::names);
  }
};
ENGINE_REGISTER_COMPONENT(TestTuning)

std::vector<std::string> g_created;

class TestButtonView : public engine::Component {
 public:
  std::string label;
  static void Describe(engine::TypeBuilder<TestButtonView>& t) { t.Field("label", &TestButtonView::label); }

 protected:
  void OnCreate() override { g_created.push_back(label); }  // fields are set before creation runs
};
ENGINE_REGISTER_COMPONENT(TestButtonView)

class TestPanelView : public engine::Component {
 public:
  std::string title;
  Ref<SceneObject> form;
  Ref<TestButtonView> playButton;
  Ref<SceneObject> ball;
  engine::Color tint;
  std::vector<int> sizes;
  std::shared_ptr<TestTuning> tuning;
  static void Describe(engine::TypeBuilder<TestPanelView>& t) {
    t.Field("title", &TestPanelView::title)
        .Field("form", &TestPanelView::form)
        .Field("playButton", &TestPanelView::playButton)
        .Field("ball", &TestPanelView::ball)
        .Field("tint", &TestPanelView::tint)
        .Field("sizes", &TestPanelView::sizes)
        .Field("tuning", &TestPanelView::tuning);
  }
};
ENGINE_REGISTER_COMPONENT(TestPanelView)

class TemplateTest : public testsupport::RuntimeTest {
 protected:
  TemplateTest() {
    g_created.clear();
    engine::Resources::AddSearchPath(SPINDROP_TEST_ASSETS_DIR);
  }
};

TEST_F(TemplateTest, FieldsAndReferencesResolveWithinTheTemplate) {
  SceneObject* canvas = runtime.CreateObject("Canvas");
  SceneObject* panel = engine::Resources::Instantiate("Test/Panel", canvas);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Parent(), canvas);
  auto* view = panel->GetComponent<TestPanelView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->title, "Hello");
  EXPECT_EQ(view->form.Get(), panel->Find("Form"));
  ASSERT_TRUE(view->playButton);
  EXPECT_EQ(view->playButton->label, "Play");
  EXPECT_EQ(view->ball.Get(), panel->Find("MyBall"));
  EXPECT_FLOAT_EQ(view->tint.g, 128.0f / 255.0f);
  EXPECT_EQ(view->sizes, (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(view->tuning);
  EXPECT_FLOAT_EQ(view->tuning->speed, 2.5f);
  EXPECT_FALSE(panel->Find("Hidden")->ActiveSelf());
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
}

TEST_F(TemplateTest, NestedInstanceTakesOverridesAndCreationSeesFinalFields) {
  SceneObject* panel = engine::Resources::Instantiate("Test/Panel");
  SceneObject* ball = panel->Find("MyBall");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->Tag(), "Player");
  EXPECT_FLOAT_EQ(ball->GetTransform().LocalPosition().y, 2.0f);
  EXPECT_EQ(ball->GetComponents<TestButtonView>().size(), 1u) << "the override sets fields, adds nothing";
  EXPECT_EQ(ball->GetComponent<TestButtonView>()->label, "overridden");
  EXPECT_EQ(g_created, (std::vector<std::string>{"Play", "Hidden", "overridden"}));
}

TEST_F(TemplateTest, DataAssetsAreSharedByReference) {
  auto* a = engine::Resources::Instantiate("Test/Panel")->GetComponent<TestPanelView>();
  auto* b = engine::Resources::Instantiate("Test/Panel")->GetComponent<TestPanelView>();
  a->tuning->speed = 9.0f;
  EXPECT_FLOAT_EQ(b->tuning->speed, 9.0f);
}

TEST_F(TemplateTest, MissingTemplateIsReportedAndYieldsNone) {
  EXPECT_EQ(engine::Resources::Instantiate("UI/NoSuchPanel"), nullptr);
  EXPECT_TRUE(log.Contains("UI/NoSuchPanel"));
  EXPECT_EQ(runtime.ObjectCount(), 0u);
}

TEST_F(TemplateTest, AuthoringMistakesAreReportedAndTheRestStillLoads) {
  struct Row {
    const char* why;
    nlohmann::json component;
    const char* reported;
  };
  const Row rows[] = {
      {"typo in a field name", {{"type", "TestButtonView"}, {"lable", "x"}}, "has no field 'lable'"},
      {"wrong value type", {{"type", "TestButtonView"}, {"label", 5}}, "cannot take 5"},
      {"dangling reference", {{"type", "TestPanelView"}, {"form", "Nope/Gone"}}, "names no object"},
      {"unknown component", {{"type", "NoSuchComponent"}}, "unknown component type"},
      {"path leaving the assets", {{"type", "TestPanelView"}, {"tuning", "../../etc/passwd"}}, "cannot take"},
  };
  for (const Row& row : rows) {
    log.Clear();
    nlohmann::json doc = {{"name", "Root"}, {"components", {row.component}}};
    SceneObject* root = engine::Resources::Instantiate(doc, "inline");
    ASSERT_NE(root, nullptr) << row.why;
    EXPECT_TRUE(log.Contains(row.reported)) << row.why;
  }
}

TEST_F(TemplateTest, ASelfIncludingTemplateStops) {
  engine::Resources::Register("Test/Loop", {{"name", "Loop"}, {"children", {{{"template", "Test/Loop"}}}}});
  SceneObject* root = engine::Resources::Instantiate("Test/Loop");
  EXPECT_NE(root, nullptr);
  EXPECT_TRUE(log.Contains("too deeply nested"));
}

}  // namespace
