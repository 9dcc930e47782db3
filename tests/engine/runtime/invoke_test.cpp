// Delayed invocation of a component's operation by name, in game time.
#include "tests/support/runtime_fixture.h"

namespace {

class Announcer : public engine::Component {
 public:
  int shown = 0;
  void ShowAd() { ++shown; }
  // Invoke finds the method by this string, so the name has to be registered here; an unregistered
  // one is only logged, as the NoSuchThing case shows.
  static void Describe(engine::TypeBuilder<Announcer>& t) { t.Operation("ShowAd", &Announcer::ShowAd); }
};
ENGINE_REGISTER_COMPONENT(Announcer)

class InvokeTest : public testsupport::RuntimeTest {
 protected:
  Announcer* a = runtime.CreateObject("a")->AddComponent<Announcer>();
};

TEST_F(InvokeTest, RunsAfterTheDelayInGameTimeAndWaitsWhilePaused) {
  a->Invoke("ShowAd", 1.0f);
  EXPECT_TRUE(a->IsInvoking("ShowAd"));
  engine::Time::SetTimeScale(0.0f);
  RunFor(3.0f);
  EXPECT_EQ(a->shown, 0);
  engine::Time::SetTimeScale(1.0f);
  // The 3 s spent paused do not count: 0.95 s is still short of the delay, and the next 0.1 s
  // brings it to 1.05 s.
  RunFor(0.95f);
  EXPECT_EQ(a->shown, 0);
  RunFor(0.1f);
  EXPECT_EQ(a->shown, 1);
  RunFor(2.0f);
  EXPECT_EQ(a->shown, 1) << "runs once";
  EXPECT_FALSE(a->IsInvoking("ShowAd"));
}

TEST_F(InvokeTest, RepeatingCancelAndUnknownNames) {
  // The third argument is the repeat interval. Calls fall due at 0.1, 0.6 and 1.1 s, and the run
  // stops at 1.15 s, well before the one at 1.6 s.
  a->Invoke("ShowAd", 0.1f, 0.5f);
  RunFor(1.15f);
  EXPECT_EQ(a->shown, 3);  // 0.1, 0.6, 1.1
  a->CancelInvoke("ShowAd");
  RunFor(1.0f);
  EXPECT_EQ(a->shown, 3);
  a->Invoke("NoSuchThing", 0.1f);
  // Reported by the Invoke call itself, with no frame run in between.
  EXPECT_TRUE(log.Contains("cannot invoke 'NoSuchThing'"));
}

TEST_F(InvokeTest, OwnerDestroyedBeforeTheDelayEndsTheInvocation) {
  a->Invoke("ShowAd", 0.5f);
  // The object goes at the end of a frame, long before the 0.5 s are up.
  engine::Destroy(&a->Owner());
  RunFor(1.0f);  // ASan: no call into the freed component
  SUCCEED();
}

}  // namespace
