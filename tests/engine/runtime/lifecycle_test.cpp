// Hook order, activity, destruction and the fixed step of the runtime.
#include <string>
#include <vector>

#include "tests/support/runtime_fixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// One list for all recorders, so the order of calls between different objects can be compared as
// well as the order within one.
std::vector<std::string> g_calls;

// Appends "<name>:<hook>" for every hook it receives.
class Recorder : public engine::Component {
 public:
  std::string label = "r";
  static void Describe(engine::TypeBuilder<Recorder>& t) { t.Field("label", &Recorder::label); }

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnPhysicsStep() override { Note("fixed"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* hook) { g_calls.push_back(label + ":" + hook); }
};
ENGINE_REGISTER_COMPONENT(Recorder)

class LifecycleTest : public testsupport::RuntimeTest {
 protected:
  // The list is global and would otherwise carry calls over from the test before.
  LifecycleTest() { g_calls.clear(); }
  Recorder* Make(const std::string& label, SceneObject* parent = nullptr) {
    SceneObject* o = runtime.CreateObject(label, parent);
    return Attach(o, label);
  }
  Recorder* Attach(SceneObject* o, const std::string& label) {
    // Set the label before the creation hooks so they are recorded under it.
    auto* r = static_cast<Recorder*>(runtime.AttachComponent(*o, engine::TypeOf<Recorder>()));
    r->label = label;
    // Records create, and enable too if the object is active; on an inactive object enable follows
    // at activation.
    runtime.RunCreationHooks(*r);
    return r;
  }
  // The calls so far; physics steps only when asked, since they depend on
  // how much game time earlier frames left over.
  std::vector<std::string> Take(bool withFixed = false) {
    // Hands over the list and leaves it empty, so each expectation covers just the calls since the
    // previous Take.
    std::vector<std::string> calls = std::exchange(g_calls, {});
    // Filtered calls are discarded, not kept: a later Take(true) will not return them.
    if (!withFixed) std::erase_if(calls, [](const std::string& c) { return c.ends_with(":fixed"); });
    return calls;
  }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, CreatedThenEnabledAtOnceThenStartBeforeFirstUpdate) {
  Make("a");
  EXPECT_EQ(Take(), (Calls{"a:create", "a:enable"}));
  runtime.Step(0.01f);  // shorter than a fixed step: no physics step yet
  EXPECT_EQ(Take(true), (Calls{"a:start", "a:update"}));
  // The two frames of 0.01 s add up to one 0.02 s step, which runs before this frame's update.
  runtime.Step(0.01f);
  EXPECT_EQ(Take(true), (Calls{"a:fixed", "a:update"}));
}

TEST_F(LifecycleTest, OneFrameRunsItsPhasesInTheWrittenOrder) {
  Make("a");
  Take();
  const auto note = [](std::string phase) {
    // Captures the phase by value because the parameter is gone when the hook runs. The frame
    // count is read at that moment, not at registration.
    return [phase] { g_calls.push_back(phase + "@" + std::to_string(engine::Time::FrameCount())); };
  };
  // Registered in a different order from the one they run in, so the result shows the phase order
  // and not the order of registration.
  runtime.AddHook(engine::FramePhase::EndOfFrame, note("end"));
  runtime.AddHook(engine::FramePhase::AfterUpdate, note("after-update"));
  runtime.AddHook(engine::FramePhase::PhysicsStep, note("physics"));
  runtime.AddHook(engine::FramePhase::FrameStart, note("frame-start"));
  // Frame-start still sees count 0 and the later phases see 1. The component's start also comes
  // before the first physics step, not merely before the update.
  runtime.Step(0.02f);  // one fixed step
  EXPECT_EQ(Take(true),
            (Calls{"frame-start@0", "a:start", "a:fixed", "physics@1", "a:update", "after-update@1", "end@1"}))
      << "the frame start (the input snapshot) comes before the clock moves";
}

TEST_F(LifecycleTest, ObjectCreatedInactiveStartsOnlyAfterFirstActivation) {
  SceneObject* o = runtime.CreateObject("a");
  // Must come before Attach, or enable would be recorded together with create.
  o->SetActive(false);
  Attach(o, "a");
  EXPECT_EQ(Take(), (Calls{"a:create"}));
  Frames(3);
  EXPECT_TRUE(Take().empty()) << "an inactive object runs nothing";
  o->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"a:enable"}));
  runtime.Step(0.01f);
  EXPECT_EQ(Take(), (Calls{"a:start", "a:update"}));
  // Off and on again without a frame between: disable and enable are both recorded at once, and
  // the following frame adds an update but no second start.
  o->SetActive(false);
  o->SetActive(true);
  runtime.Step(0.01f);
  EXPECT_EQ(Take(), (Calls{"a:disable", "a:enable", "a:update"})) << "start runs once";
}

TEST_F(LifecycleTest, DeactivatingAParentSilencesTheWholeSubtree) {
  Recorder* parent = Make("p");
  Make("c", &parent->Owner());
  Frames(1);
  Take();
  parent->Owner().SetActive(false);
  EXPECT_EQ(Take(), (Calls{"p:disable", "c:disable"}));
  // The child is silenced through its parent alone; its own active flag is unchanged.
  EXPECT_FALSE(parent->Owner().Child(0)->ActiveInHierarchy());
  EXPECT_TRUE(parent->Owner().Child(0)->ActiveSelf());
  Frames(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DisabledComponentRunsNothingButItsObjectStaysActive) {
  Recorder* r = Make("a");
  // Disabled before any frame, so start has not run yet; it is still owed and follows once the
  // component is enabled again.
  r->SetEnabled(false);
  Take();
  Frames(2);
  EXPECT_TRUE(Take().empty());
  r->SetEnabled(true);
  runtime.Step(0.01f);
  EXPECT_EQ(Take(), (Calls{"a:enable", "a:start", "a:update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  Recorder* r = Make("a");
  Ref<SceneObject> handle(&r->Owner());
  Ref<Recorder> comp(r);
  runtime.Step(0.01f);
  Take();
  engine::Destroy(&r->Owner());
  engine::Destroy(&r->Owner());  // twice is harmless
  EXPECT_TRUE(handle) << "still there until the frame ends";
  // The object still gets its update in this last frame; disable and destroy come after it, and
  // only then do the handles turn empty.
  runtime.Step(0.01f);
  EXPECT_EQ(Take(), (Calls{"a:update", "a:disable", "a:destroy"}));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(comp);
  EXPECT_EQ(runtime.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndTheirHandles) {
  Recorder* parent = Make("p");
  Ref<SceneObject> child(&Make("c", &parent->Owner())->Owner());
  // Works at once, without a frame. The child is reached through its parent, and its destroy hook
  // is the last call recorded.
  runtime.DestroyImmediate(&parent->Owner());
  EXPECT_FALSE(child);
  const Calls calls = Take();
  EXPECT_EQ(calls.back(), "c:destroy");
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTimeAndWaitsWhilePaused) {
  Recorder* r = Make("a");
  Ref<SceneObject> handle(&r->Owner());
  engine::Destroy(&r->Owner(), 0.5f);
  engine::Time::SetTimeScale(0.0f);
  // 2 s at scale 0 leave the whole 0.5 s to wait. After that 0.4 s is too short, and 0.55 s in
  // total is enough.
  RunFor(2.0f);
  EXPECT_TRUE(handle) << "paused game time does not count";
  engine::Time::SetTimeScale(1.0f);
  RunFor(0.4f);
  EXPECT_TRUE(handle);
  RunFor(0.15f);
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  struct Row {
    float scale;
    float seconds;
    int fixedSteps;
  };
  // 1 s at the default 0.02 s step is 50 steps; half speed gives half; 0 pauses.
  const Row rows[] = {{1.0f, 1.0f, 50}, {0.5f, 1.0f, 25}, {0.0f, 1.0f, 0}, {2.0f, 0.1f, 10}};
  for (const Row& row : rows) {
    Make("a");
    // A frame of no length gets the start hook out of the way without a fixed step, and Take then
    // drops what was recorded.
    runtime.Step(0.0f);
    Take();
    engine::Time::SetTimeScale(row.scale);
    // Scale 2 for 0.1 s gives 0.2 s of game time, or 10 steps; scale 0.5 for 1 s gives 0.5 s, or
    // 25.
    RunFor(row.seconds, 0.01f);
    const Calls calls = Take(true);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a:fixed"), row.fixedSteps) << "scale " << row.scale;
    engine::Time::SetTimeScale(1.0f);
    // Each row makes its own recorder with the same label; one left over from the previous row
    // would double the count.
    for (SceneObject* root : runtime.RootObjects()) runtime.DestroyImmediate(root);
  }
}

TEST_F(LifecycleTest, ComponentRemovedAloneLeavesItsObject) {
  Recorder* r = Make("a");
  SceneObject* o = &r->Owner();
  engine::Destroy(r);
  // Like an object, a single component stays attached until the frame ends.
  EXPECT_EQ(o->GetComponent<Recorder>(), r);
  runtime.Step(0.01f);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(runtime.ObjectCount(), 1u);
}

TEST_F(LifecycleTest, HierarchyOrderAndTransformsFollowTheParent) {
  SceneObject* root = runtime.CreateObject("root");
  SceneObject* a = runtime.CreateObject("a", root);
  SceneObject* b = runtime.CreateObject("b", root);
  // Moves a behind b, so the children are now b, a.
  a->SetAsLastSibling();
  EXPECT_EQ(root->Child(0), b);
  EXPECT_EQ(a->SiblingIndex(), 1u);

  root->GetTransform().SetLocalPosition({0, 10, 0});
  root->GetTransform().SetLocalEulerAngles({0, 90, 0});
  a->GetTransform().SetLocalPosition({1, 0, 0});
  // A quarter turn about Y takes +X to -Z, so the local (1, 0, 0) becomes (0, 0, -1), raised by
  // the root's 10 to (0, 10, -1).
  const engine::Vec3 world = a->GetTransform().Position();
  EXPECT_NEAR(world.x, 0.0f, 1e-5);
  EXPECT_NEAR(world.y, 10.0f, 1e-5);
  EXPECT_NEAR(world.z, -1.0f, 1e-5);

  a->SetParent(nullptr, true);  // keeps its world place
  EXPECT_NEAR(a->GetTransform().LocalPosition().z, -1.0f, 1e-5);
  // The local (0, 10, -1) is kept but now read under the turned and raised root, so the object's
  // world place changes to (-1, 20, 0).
  a->SetParent(b, false);  // keeps its local values
  EXPECT_NEAR(a->GetTransform().LocalPosition().z, -1.0f, 1e-5);
  EXPECT_EQ(root->Find("b/a"), a);
}

TEST_F(LifecycleTest, EulerAnglesRoundTrip) {
  const engine::Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 359, 0}, {45, 0, 90}, {300, 120, 5}};
  for (const engine::Vec3& e : cases) {
    const engine::Vec3 back = engine::EulerFromQuat(engine::QuatFromEuler(e));
    const engine::Quat a = engine::QuatFromEuler(e), b = engine::QuatFromEuler(back);
    // Compares rotations, not angles: different triples can mean the same rotation, such as 359
    // and -1 degrees. The absolute value is needed because a quaternion and its negative are the
    // same rotation too.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4) << e.x << "," << e.y << "," << e.z;
  }
}

}  // namespace
