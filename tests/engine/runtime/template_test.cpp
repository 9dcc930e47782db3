// Templates from data files: fields, references inside the template,
// nested template instances, shared data assets, and reported mistakes.
#include <string>
#include <vector>

#include "tests/support/runtime_fixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// The data asset of these tests. A panel holds it through a shared_ptr, so two panels naming the
// same asset can point at one object.
struct TestTuning : engine::DataAsset {
  float speed = 0.0f;
  std::vector<std::string> names;
  static void Describe(engine::TypeBuilder<TestTuning>& t) {
    t.Field("speed", &TestTuning::speed).Field("names", &TestTuning::names);
  }
};
ENGINE_REGISTER_COMPONENT(TestTuning)

std::vector<std::string> g_created;

// Its creation hook appends the label to g_created, which gives the tests both the order of
// creation and the field values seen at that moment.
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
  // A reference is written in the template as an object path such as "Form" and becomes a pointer
  // into the same build. A path that matches nothing is reported.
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

// Records where its object stood when it was created.
class TestPlacementProbe : public engine::Component {
 public:
  // The start value differs from every position used below, so a probe whose OnCreate never ran
  // cannot pass for one that was placed.
  engine::Vec3 createdAt{-1.0f};

 protected:
  void OnCreate() override { createdAt = GetTransform().Position(); }
};
ENGINE_REGISTER_COMPONENT(TestPlacementProbe)

class TemplateTest : public testsupport::RuntimeTest {
 protected:
  // g_created is global and outlives each test, so it is emptied here. The search path is what
  // lets "Test/Panel" be found by name.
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
  // The channel is an 8-bit value scaled by 255: 128 / 255 is about 0.502, not 0.5.
  EXPECT_FLOAT_EQ(view->tint.g, 128.0f / 255.0f);
  EXPECT_EQ(view->sizes, (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(view->tuning);
  EXPECT_FLOAT_EQ(view->tuning->speed, 2.5f);
  EXPECT_FALSE(panel->Find("Hidden")->ActiveSelf());
  // The streamed part is evaluated only when the check fails, so front() is not reached while the
  // list is empty.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
}

TEST_F(TemplateTest, NestedInstanceTakesOverridesAndCreationSeesFinalFields) {
  SceneObject* panel = engine::Resources::Instantiate("Test/Panel");
  SceneObject* ball = panel->Find("MyBall");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->Tag(), "Player");
  EXPECT_FLOAT_EQ(ball->GetTransform().LocalPosition().y, 2.0f);
  // An override names the component type again. If it were treated as an addition, the ball would
  // carry two button views and the count would be 2.
  EXPECT_EQ(ball->GetComponents<TestButtonView>().size(), 1u) << "the override sets fields, adds nothing";
  EXPECT_EQ(ball->GetComponent<TestButtonView>()->label, "overridden");
  // The nested ball leaves one entry, already "overridden". Had creation run before the override
  // was applied, its earlier label would be recorded here instead.
  EXPECT_EQ(g_created, (std::vector<std::string>{"Play", "Hidden", "overridden"}));
}

TEST_F(TemplateTest, DataAssetsAreSharedByReference) {
  auto* a = engine::Resources::Instantiate("Test/Panel")->GetComponent<TestPanelView>();
  auto* b = engine::Resources::Instantiate("Test/Panel")->GetComponent<TestPanelView>();
  // The write goes through the first panel and is read through the second, so 9 instead of the
  // loaded 2.5 shows that both hold the same object.
  a->tuning->speed = 9.0f;
  EXPECT_FLOAT_EQ(b->tuning->speed, 9.0f);
}

TEST_F(TemplateTest, MissingTemplateIsReportedAndYieldsNone) {
  EXPECT_EQ(engine::Resources::Instantiate("UI/NoSuchPanel"), nullptr);
  EXPECT_TRUE(log.Contains("UI/NoSuchPanel"));
  // No object was created before the call, so a count of zero also rules out a half-built root
  // left in the scene.
  EXPECT_EQ(runtime.ObjectCount(), 0u);
}

// Each row holds one component with one mistake. The build must report it and still return the
// root, rather than give up on the whole template.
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
    // Without this, a message from an earlier row could satisfy a later one: "cannot take 5" from
    // the second row contains the "cannot take" that the last row looks for.
    log.Clear();
    // The inner braces make an array of one component, the form in which a template lists its
    // components.
    nlohmann::json doc = {{"name", "Root"}, {"components", {row.component}}};
    SceneObject* root = engine::Resources::Instantiate(doc, "inline");
    ASSERT_NE(root, nullptr) << row.why;
    EXPECT_TRUE(log.Contains(row.reported)) << row.why;
  }
}

TEST_F(TemplateTest, ASelfIncludingTemplateStops) {
  // The only child is an instance of the same template, so building it would recurse without end.
  // The depth limit must break the chain, report it and still hand back the outermost object.
  engine::Resources::Register("Test/Loop", {{"name", "Loop"}, {"children", {{{"template", "Test/Loop"}}}}});
  SceneObject* root = engine::Resources::Instantiate("Test/Loop");
  EXPECT_NE(root, nullptr);
  EXPECT_TRUE(log.Contains("too deeply nested"));
}

// A template is read once and built many times from what was read; every
// build must still get its own objects, values and references.
TEST_F(TemplateTest, EachBuildOfATemplateHasItsOwnValuesAndReferences) {
  SceneObject* first = engine::Resources::Instantiate("Test/Panel");
  SceneObject* second = engine::Resources::Instantiate("Test/Panel");
  auto* a = first->GetComponent<TestPanelView>();
  auto* b = second->GetComponent<TestPanelView>();
  // Both panels exist before the first is changed, so a value shared between the builds would show
  // up in the second.
  a->title = "changed";
  a->sizes.push_back(4);
  EXPECT_EQ(b->title, "Hello");
  EXPECT_EQ(b->sizes, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(b->form.Get(), second->Find("Form"));
  EXPECT_EQ(b->ball.Get(), second->Find("MyBall"));
  ASSERT_TRUE(b->playButton);
  // Compares the owning object and not the label: both buttons read "Play", so a reference left
  // pointing into the first build would pass a label check.
  EXPECT_EQ(&b->playButton->Owner(), second->Find("Form/Play"));
  EXPECT_EQ(b->tuning, a->tuning) << "data assets stay shared";
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
}

TEST_F(TemplateTest, MistakesInATemplateAreReportedAtEveryBuild) {
  engine::Resources::Register("Test/Typo",
                              {{"name", "Typo"}, {"components", {{{"type", "TestButtonView"}, {"lable", "x"}}}}});
  // The typo sits one level down here, so its report has to come through the nested instance as
  // well.
  engine::Resources::Register("Test/HoldsTypo", {{"name", "Holder"}, {"children", {{{"template", "Test/Typo"}}}}});
  for (const char* path : {"Test/Typo", "Test/Typo", "Test/HoldsTypo"})
    EXPECT_NE(engine::Resources::Instantiate(path), nullptr);
  // One report for each build: two direct builds and one through the holder. Reporting only when
  // the template is first read would give fewer.
  EXPECT_EQ(log.Count("has no field 'lable'"), 3u);
}

TEST_F(TemplateTest, ARegisteredTemplateReplacesWhatWasBuiltBefore) {
  auto inner = [](const char* label) {
    return nlohmann::json{{"name", "Inner"}, {"components", {{{"type", "TestButtonView"}, {"label", label}}}}};
  };
  engine::Resources::Register("Test/Inner", inner("old"));
  // Outer names Inner by path and holds no copy of its label, so what it builds depends on what is
  // registered under that path at the time.
  engine::Resources::Register("Test/Outer", {{"name", "Outer"}, {"children", {{{"template", "Test/Inner"}}}}});
  EXPECT_EQ(engine::Resources::Instantiate("Test/Outer")->Find("Inner")->GetComponent<TestButtonView>()->label, "old");
  // Outer has already been built once and is not registered again. Anything kept from that build
  // that includes the old Inner must be dropped, or the next line still reads "old".
  engine::Resources::Register("Test/Inner", inner("new"));
  EXPECT_EQ(engine::Resources::Instantiate("Test/Outer")->Find("Inner")->GetComponent<TestButtonView>()->label, "new");
}

// The callback passed to Instantiate must run before any OnCreate in the new tree, for a template
// without mistakes and for one with them.
TEST_F(TemplateTest, PlacingTheRootComesBeforeCreation) {
  struct Row {
    const char* why;
    nlohmann::json components;
  };
  const Row rows[] = {
      {"a clean template", {{{"type", "TestPlacementProbe"}}}},
      {"a template with a mistake, built as written",
       {{{"type", "TestPlacementProbe"}}, {{"type", "NoSuchComponent"}}}},
  };
  SceneObject* parent = runtime.CreateObject("Parent");
  // The parent is off the origin so that a late callback shows: the child would then record (10,
  // 0, 0), the place it inherits from the parent.
  parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  for (const Row& row : rows) {
    engine::Resources::Register(
        "Test/Placed", {{"name", "Placed"}, {"children", {{{"name", "Child"}, {"components", row.components}}}}});
    // The callback sets a world position, so the parent's offset is taken out and the root's local
    // position becomes (-9, 2, 3).
    SceneObject* placed = engine::Resources::Instantiate("Test/Placed", parent, [](SceneObject& root) {
      root.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    });
    ASSERT_NE(placed, nullptr) << row.why;
    EXPECT_EQ(placed->Parent(), parent) << row.why;
    // The child has no offset of its own, so its world position at creation equals the one given
    // to the root.
    EXPECT_EQ(placed->Find("Child")->GetComponent<TestPlacementProbe>()->createdAt, engine::Vec3(1.0f, 2.0f, 3.0f))
        << row.why;
  }
}

}  // namespace
