// Scene registry, loads at the end of the frame, survivors, queries.
#include <string>
#include <vector>

#include "tests/support/runtime_fixture.h"

namespace {

using engine::SceneObject;

// The value tells which of the registered scenes made the object.
class Marker : public engine::Component {
 public:
  int value = 0;
  static void Describe(engine::TypeBuilder<Marker>& t) { t.Field("value", &Marker::value); }
};
ENGINE_REGISTER_COMPONENT(Marker)

// Loads a scene from its update and records what happened after the call.
class Loader : public engine::Component {
 public:
  std::string target;
  bool ranPastLoad = false;

 protected:
  void OnUpdate() override {
    if (target.empty()) return;
    engine::Runtime::Current().Scenes().LoadScene(target);
    // Clearing the target makes it a single request; with an empty target the update does nothing.
    target.clear();
    // Reads the owner after the LoadScene call, which works only because the load waits for the
    // end of the frame.
    ranPastLoad = Owner().Name() == "loader";  // still alive and intact here
  }
};

class SceneTest : public testsupport::RuntimeTest {
 protected:
  SceneTest() {
    auto& scenes = runtime.Scenes();
    // Registration order gives the build indices: First is 0 and Second is 1.
    scenes.Register("First", [] { engine::CreateObject("first-object")->AddComponent<Marker>()->value = 1; });
    scenes.Register("Second", [] {
      SceneObject* hidden = engine::CreateObject("second-hidden");
      hidden->AddComponent<Marker>()->value = 2;
      // Hidden only after its marker is in place, which gives the type query an inactive object to
      // find or leave out.
      hidden->SetActive(false);
      engine::CreateObject("second-visible")->AddComponent<Marker>()->value = 3;
    });
  }
};

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrameAndRaisesSceneLoaded) {
  std::vector<std::string> loaded;
  runtime.Scenes().sceneLoaded.Subscribe(
      [&](const engine::SceneInfo& s) { loaded.push_back(s.name + "#" + std::to_string(s.buildIndex)); });
  ASSERT_TRUE(runtime.Scenes().LoadScene(0));
  EXPECT_EQ(runtime.Find("first-object"), nullptr) << "nothing happens before the frame ends";
  runtime.Step(0.01f);
  EXPECT_NE(runtime.Find("first-object"), nullptr);
  EXPECT_EQ(runtime.Scenes().ActiveScene().name, "First");

  SceneObject* loaderObject = runtime.CreateObject("loader");
  auto* loader = loaderObject->AddComponent<Loader>();
  loader->target = "Second";
  // Taken while the loader is alive; after the load the raw pointer must not be used, but the
  // handle can still be tested.
  engine::Ref<Loader> loaderRef(loader);
  // Within this one frame the loader's update asks for the scene, and the end of the frame removes
  // the old objects and builds the new ones.
  runtime.Step(0.01f);
  EXPECT_TRUE(!loaderRef) << "objects of the old scene are gone";
  EXPECT_EQ(runtime.Find("first-object"), nullptr);
  EXPECT_NE(runtime.Find("second-visible"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"First#0", "Second#1"}));
}

TEST_F(SceneTest, CallerRunsToItsEndBeforeTheLoad) {
  runtime.Scenes().LoadScene("First");
  runtime.Step(0.01f);
  auto* loader = runtime.CreateObject("loader")->AddComponent<Loader>();
  loader->target = "Second";
  bool sawCaller = false;
  // Runs after the loader's update but before the load at the end of the frame, so the pointer is
  // still valid. The result is copied to a local because the loader is gone afterwards.
  runtime.AddHook(engine::FramePhase::AfterUpdate, [&] { sawCaller = loader->ranPastLoad; });
  runtime.Step(0.01f);
  EXPECT_TRUE(sawCaller);
}

TEST_F(SceneTest, SurvivorsKeepTheirChildrenAcrossLoads) {
  runtime.Scenes().LoadScene("First");
  runtime.Step(0.01f);
  SceneObject* keeper = runtime.CreateObject("keeper");
  runtime.CreateObject("kept-child", keeper);
  // Only the parent is marked; the child has to survive as part of it, over two loads in a row.
  engine::DontDestroyOnLoad(keeper);
  runtime.Scenes().LoadScene("Second");
  runtime.Step(0.01f);
  runtime.Scenes().LoadScene("First");
  runtime.Step(0.01f);
  ASSERT_NE(runtime.Find("keeper"), nullptr);
  EXPECT_NE(runtime.Find("keeper")->Find("kept-child"), nullptr);
  EXPECT_EQ(runtime.Find("keeper")->Scene(), SceneObject::kPersistentScene);
}

TEST_F(SceneTest, FindObjectsOfTypeSeesInactiveObjectsOnlyWhenAsked) {
  runtime.Scenes().LoadScene("Second");
  runtime.Step(0.01f);
  auto values = [](const std::vector<Marker*>& ms) {
    std::vector<int> out;
    for (auto* m : ms) out.push_back(m->value);
    return out;
  };
  EXPECT_EQ(values(runtime.FindObjectsOfType<Marker>()), (std::vector<int>{3}));
  // With inactive objects included, the hidden one comes first, matching the order in which the
  // scene creates them.
  EXPECT_EQ(values(runtime.FindObjectsOfType<Marker>(true)), (std::vector<int>{2, 3}));
}

TEST_F(SceneTest, UnknownScenesAreReportedAndChangeNothing) {
  EXPECT_FALSE(runtime.Scenes().LoadScene("Nowhere"));
  // Only indices 0 and 1 are registered. Like the unknown name, this one returns false and leaves
  // no load pending.
  EXPECT_FALSE(runtime.Scenes().LoadScene(7));
  EXPECT_TRUE(log.Contains("Nowhere"));
  EXPECT_FALSE(runtime.Scenes().HasPendingLoad());
}

TEST_F(SceneTest, BuildListNamesSceneFiles) {
  engine::Resources::Register("Scenes/build", {{"scenes", {"Alpha", "Beta"}}});
  engine::Resources::Register("Scenes/Beta", {{"objects", {{{"name", "beta-root"}}}}});
  // Drops the two scenes the fixture registered, so the index 1 of Beta comes from its place in
  // the build list alone.
  runtime.Scenes().Clear();
  ASSERT_TRUE(runtime.Scenes().LoadBuildList("Scenes/build"));
  EXPECT_EQ(runtime.Scenes().BuildIndexOf("Beta"), 1);
  // Beta has no builder function here; its object comes from the data registered under its name.
  runtime.Scenes().LoadScene("Beta");
  runtime.Step(0.01f);
  EXPECT_NE(runtime.Find("beta-root"), nullptr);
}

}  // namespace
