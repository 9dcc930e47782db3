// Routines on game and real time, nesting, and who stops them.
#include <string>
#include <vector>

#include "tests/support/runtime_fixture.h"

namespace {

using engine::Routine;

// Each routine appends a word after a wait, so the list shows how far it got and in what order.
// The list belongs to the component and goes with it.
class RoutineOwner : public engine::Component {
 public:
  std::vector<std::string> steps;
  bool flag = false;

  Routine GameClock() {
    // Runs inside StartRoutine, before the first wait; the other routines record nothing until
    // they have waited.
    steps.push_back("begin");
    co_await engine::WaitSeconds(1.0f);
    steps.push_back("game-1s");
  }
  Routine RealClock() {
    co_await engine::WaitRealSeconds(1.0f);
    steps.push_back("real-1s");
  }
  Routine Frames() {
    co_await engine::NextFrame();
    steps.push_back("frame-1");
    co_await engine::NextFrame();
    steps.push_back("frame-2");
  }
  Routine Until() {
    co_await engine::WaitUntil([this] { return flag; });
    steps.push_back("flag");
  }
  Routine Inner() {
    co_await engine::WaitSeconds(0.5f);
    steps.push_back("inner");
  }
  Routine Outer() {
    // Starts the nested routine and continues only after it has finished, so "inner" always
    // precedes "outer".
    co_await Inner();
    steps.push_back("outer");
    co_await Inner();
    steps.push_back("outer-end");
  }
  // Has no end of its own, so it shows whether something else stopped it: one more tick for every
  // frame it lives.
  Routine Forever() {
    for (;;) {
      co_await engine::NextFrame();
      steps.push_back("tick");
    }
  }
};

class RoutineTest : public testsupport::RuntimeTest {
 protected:
  RoutineOwner* owner = runtime.CreateObject("owner")->AddComponent<RoutineOwner>();
  // Refers into the component, so it must be declared after owner and must not be read once the
  // owner is destroyed.
  std::vector<std::string>& steps = owner->steps;
};

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsDoNot) {
  owner->StartRoutine(owner->GameClock());
  owner->StartRoutine(owner->RealClock());
  EXPECT_EQ(steps, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
  engine::Time::SetTimeScale(0.0f);
  // 1.5 s of real time pass but no game time, so only the real-time wait ends.
  RunFor(1.5f);
  EXPECT_EQ(steps, (std::vector<std::string>{"begin", "real-1s"}));
  engine::Time::SetTimeScale(1.0f);
  // 0.9 s of game time is short of the 1 s wait; the next 0.2 s carries it past.
  RunFor(0.9f);
  EXPECT_EQ(steps.size(), 2u);
  RunFor(0.2f);
  EXPECT_EQ(steps.back(), "game-1s");
  EXPECT_EQ(runtime.RunningRoutineCount(), 0u) << "finished routines are dropped";
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  owner->StartRoutine(owner->Frames());
  EXPECT_TRUE(steps.empty());
  runtime.Step(0.01f);
  EXPECT_EQ(steps, (std::vector<std::string>{"frame-1"}));
  runtime.Step(0.01f);
  EXPECT_EQ(steps, (std::vector<std::string>{"frame-1", "frame-2"}));
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
  owner->StartRoutine(owner->Until());
  Frames(5);
  EXPECT_TRUE(steps.empty());
  // Setting the flag resumes nothing by itself; the condition is looked at in the next frame.
  owner->flag = true;
  runtime.Step(0.01f);
  EXPECT_EQ(steps, (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
  owner->StartRoutine(owner->Outer());
  // The first inner wait ends at 0.5 s, and the outer routine goes straight on into the second,
  // which ends within the next 0.55 s.
  RunFor(0.55f);
  EXPECT_EQ(steps, (std::vector<std::string>{"inner", "outer"}));
  RunFor(0.55f);
  EXPECT_EQ(steps, (std::vector<std::string>{"inner", "outer", "inner", "outer-end"}));
}

TEST_F(RoutineTest, StoppedExplicitlyByOwnerDestructionOrDeactivation) {
  const engine::RoutineId id = owner->StartRoutine(owner->Forever());
  Frames(2);
  owner->StopRoutine(id);
  Frames(2);
  // The two ticks come from the frames before the stop; the two frames after it add none.
  EXPECT_EQ(steps.size(), 2u);

  owner->StartRoutine(owner->Forever());
  // No frame runs between start and deactivation, so this second routine never ticks. Activating
  // the object again does not bring it back.
  owner->Owner().SetActive(false);
  owner->Owner().SetActive(true);
  Frames(2);
  EXPECT_EQ(steps.size(), 2u) << "deactivation ends the object's routines";

  owner->StartRoutine(owner->Outer());  // suspended inside a nested routine
  // The steps are not read from here on, as they go with the owner; only the runtime's count of
  // routines is checked.
  engine::Destroy(&owner->Owner());
  Frames(2);  // ASan checks the frames are freed with their owner
  EXPECT_EQ(runtime.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineOnAnInactiveObjectDoesNotStart) {
  owner->Owner().SetActive(false);
  // An id of 0 means not started. Not even the part before the first wait runs, or "begin" would
  // be in the list.
  EXPECT_EQ(owner->StartRoutine(owner->GameClock()), 0u);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(log.Contains("routine not started"));
}

}  // namespace
