// Tween timing, clocks, loops, sequences, tags, callbacks and lifetimes.
#include <cmath>
#include <vector>

#include "engine/tween/tweens.h"
#include "tests/support/runtime_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Ref;
using engine::SceneObject;
using engine::Tweens;
using engine::Vec3;

// Each test starts tweens on scene objects, advances the runtime by a known number of frames and
// compares the transform with a value worked out by hand. Tweens are configured by chained calls
// after creation and take effect as frames run. The running tweens are reached through static
// functions, so they are shared by the whole process, and the constructor checks that none are
// left from an earlier test. Samples are mostly taken part-way, where a wrong start value, clock
// or loop mode gives a different number.
class TweenTest : public testsupport::RuntimeTest {
 protected:
  TweenTest() {
    // A tween left over from an earlier test's runtime would run against freed objects.
    EXPECT_EQ(Tweens::RunningCount(), 0u) << "tweens survived the runtime of an earlier test";
    object = runtime.CreateObject("Target");
  }
  float X() const { return object->GetTransform().LocalPosition().x; }
  float Y() const { return object->GetTransform().LocalPosition().y; }
  float ScaleX() const { return object->GetTransform().LocalScale().x; }

  // Made by the runtime in the constructor; a test that destroys it must not call X(), Y() or
  // ScaleX() afterwards.
  SceneObject* object = nullptr;
};

// No SetEase here: the sample at half time tells the default apart, since a linear tween would
// stand at 5.
TEST_F(TweenTest, UnnamedEasingIsOutQuad) {
  Tweens::LocalMoveX(object, 10.0f, 1.0f);
  Frames(2, 0.25f);
  EXPECT_NEAR(X(), 7.5f, 1e-4f);  // OutQuad(0.5) = 0.75
}

TEST_F(TweenTest, GameTimeFreezesAtZeroScaleWhileRealTimeFinishes) {
  SceneObject* other = runtime.CreateObject("RealTime");
  int realDone = 0;
  const engine::TweenId game = Tweens::Scale(object, 2.0f, 1.0f).Id();
  Tweens::Scale(other, 2.0f, 1.0f).SetRealTime(true).OnComplete([&] { ++realDone; });
  runtime.Time().timeScale = 0.0f;

  // 1.2 s of real time is more than either tween's duration, so only the stopped game clock can
  // hold the first one back.
  RunFor(1.2f);
  EXPECT_FLOAT_EQ(other->GetTransform().LocalScale().x, 2.0f);
  EXPECT_EQ(realDone, 1);
  EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
  EXPECT_TRUE(Tweens::IsRunning(game));

  runtime.Time().timeScale = 1.0f;
  // The game tween still needs its whole second, because none of the frozen time counted towards
  // it.
  RunFor(1.1f);
  EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
  EXPECT_FALSE(Tweens::IsRunning(game));
}

TEST_F(TweenTest, EndlessYoyoSwingsBackAndForth) {
  Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  // Sampled every quarter second: out to 10 in the first second, back to 0 in the next.
  const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f, 7.5f, 5.0f, 2.5f, 0.0f, 2.5f, 5.0f};
  for (float x : expected) {
    runtime.Step(0.25f);
    EXPECT_NEAR(X(), x, 1e-4f) << "at " << runtime.Time().realTime << " s";
  }
  // One swing out and back takes 2 s, so this covers about fifty more; an endless tween must still
  // be counted as running.
  RunFor(100.0f, 0.25f);
  EXPECT_EQ(Tweens::RunningCount(), 1u);
}

// SetLoops(2) means two plays in all, 2 s together. At 1.25 s a restarted loop stands at 2.5,
// where a yoyo would be at 7.5; after 3.25 s the tween rests at 10, and the completion callback
// has run once, not once per loop.
TEST_F(TweenTest, RestartLoopsJumpBackAndCompleteOnceAtTheEnd) {
  int done = 0;
  Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] { ++done; });
  Frames(5, 0.25f);  // 1.25 s: a quarter into the second loop
  EXPECT_NEAR(X(), 2.5f, 1e-4f);
  EXPECT_EQ(done, 0);
  Frames(8, 0.25f);
  EXPECT_NEAR(X(), 10.0f, 1e-4f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DelayedTweenCapturesItsStartWhenItStarts) {
  Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  runtime.Step(0.25f);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  object->GetTransform().SetLocalPosition({4.0f, 0.0f, 0.0f});  // moved by game code during the delay
  Frames(3, 0.25f);                                             // 1.0 s: half-way through, from 4 towards 10
  EXPECT_NEAR(X(), 7.0f, 1e-4f);
}

TEST_F(TweenTest, ExplicitFromOverridesTheCapturedStart) {
  Tweens::LocalMoveX(object, 10.0f, 1.0f).From(20.0f).SetEase(Ease::Linear);
  // 20 + (10 - 20) * 0.5 = 15; starting from the object's own 0 would give 5.
  Frames(2, 0.25f);
  EXPECT_NEAR(X(), 15.0f, 1e-4f);
}

// The timeline is X to 10 over 0-1 s with Y beside it over 0-0.5 s, X to 20 over 1-2 s, an empty
// stretch to 2.5 s, then the callback. The joined member is shorter than the one it runs beside
// and adds nothing, so the duration is 1 + 1 + 0.5 = 2.5.
TEST_F(TweenTest, SequenceAppendsJoinsIntervalsAndCallbacks) {
  std::vector<double> calls;
  auto& seq = Tweens::Sequence();
  seq.Append(Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear))
      .Join(Tweens::LocalMoveY(object, 4.0f, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveX(object, 20.0f, 1.0f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([&] { calls.push_back(runtime.Time().realTime); });
  seq.OnComplete([&] { calls.push_back(-1.0); });
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  EXPECT_EQ(Tweens::RunningCount(), 1u) << "members run inside the sequence, not on their own";

  // Quarter-second frames (game time caps a single frame at a third of a second).
  Frames(2, 0.25f);
  EXPECT_NEAR(X(), 5.0f, 1e-4f);
  EXPECT_NEAR(Y(), 4.0f, 1e-4f);  // joined: ran alongside the first
  Frames(4, 0.25f);
  EXPECT_NEAR(X(), 15.0f, 1e-4f);  // appended: started from 10 when the first ended
  Frames(2, 0.25f);
  EXPECT_NEAR(X(), 20.0f, 1e-4f);
  EXPECT_TRUE(calls.empty()) << "the callback waits for the interval";
  // The callback is due in the second of these frames, at 2.5 s; the -1 marker pushed on
  // completion records the order of the two.
  Frames(3, 0.25f);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NEAR(calls[0], 2.5, 1e-4);
  EXPECT_EQ(calls[1], -1.0) << "the sequence completes after its last callback";
  EXPECT_EQ(Tweens::RunningCount(), 0u);
}

// On the way back the members run in reverse order: Y returns from 10 to 0 during the third second
// while X holds 10, then X returns during the fourth. Playing them in forward order would move X
// first and fail the check at 2.5 s.
TEST_F(TweenTest, YoyoSequencePlaysItsMembersBackwards) {
  auto& seq = Tweens::Sequence();
  seq.Append(Tweens::LocalMoveX(object, 10.0f, 1.0f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveY(object, 10.0f, 1.0f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  Frames(8, 0.25f);  // 2 s: both members done
  EXPECT_NEAR(X(), 10.0f, 1e-4f);
  EXPECT_NEAR(Y(), 10.0f, 1e-4f);
  Frames(2, 0.25f);  // back half-way through the second member
  EXPECT_NEAR(X(), 10.0f, 1e-4f);
  EXPECT_NEAR(Y(), 5.0f, 1e-4f);
  Frames(6, 0.25f);
  EXPECT_NEAR(X(), 0.0f, 1e-4f);
  EXPECT_NEAR(Y(), 0.0f, 1e-4f);
}

TEST_F(TweenTest, PauseResumeAndKillByTag) {
  SceneObject* other = runtime.CreateObject("Other");
  SceneObject* untagged = runtime.CreateObject("Untagged");
  int completions = 0;
  auto pulse = [&](SceneObject* o) {
    Tweens::LocalMoveX(o, 10.0f, 1.0f).SetEase(Ease::Linear).SetTag("pulse").OnComplete([&] { ++completions; });
  };
  pulse(object);
  pulse(other);
  Tweens::LocalMoveX(untagged, 10.0f, 1.0f).SetEase(Ease::Linear);
  runtime.Step(0.25f);

  // Pause, Resume and Kill return how many tweens the tag matched; the untagged third tween shows
  // that others are left alone.
  EXPECT_EQ(Tweens::Pause("pulse"), 2);
  runtime.Step(0.25f);
  EXPECT_NEAR(X(), 2.5f, 1e-4f);
  EXPECT_NEAR(untagged->GetTransform().LocalPosition().x, 5.0f, 1e-4f);

  EXPECT_EQ(Tweens::Resume("pulse"), 2);
  // The two tagged tweens have now run 0.5 s out of 0.75 s; had the pause counted, X would be 7.5.
  runtime.Step(0.25f);
  EXPECT_NEAR(X(), 5.0f, 1e-4f) << "resumes where it paused";

  EXPECT_EQ(Tweens::Kill("pulse"), 2);
  // Long enough for the untagged tween to finish as well, which is why nothing is left running
  // below.
  Frames(10, 0.25f);
  EXPECT_NEAR(X(), 5.0f, 1e-4f);
  EXPECT_EQ(completions, 0) << "a killed tween does not complete";
  EXPECT_EQ(Tweens::Kill("pulse"), 0);
  EXPECT_EQ(Tweens::RunningCount(), 0u);
}

TEST_F(TweenTest, CallbacksRunOncePerFrameAndCompletionOnce) {
  int updates = 0;
  int done = 0;
  Tweens::Scale(object, 2.0f, 0.5f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++done; });
  // 0.5 s in frames of 0.1 s gives five updates, the finishing frame included; the five frames
  // after it must add none.
  Frames(10, 0.1f);
  EXPECT_EQ(updates, 5);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
  SceneObject* inSequence = runtime.CreateObject("InSequence");
  int calls = 0;
  const engine::TweenId direct =
      Tweens::Scale(object, 2.0f, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).Id();
  auto& seq = Tweens::Sequence();
  seq.Append(Tweens::Scale(inSequence, 2.0f, 1.0f)).OnComplete([&] { ++calls; });
  const engine::TweenId sequence = seq.Id();
  runtime.Step(0.25f);
  // Discards the update of the first frame, so that only calls made after the destruction are
  // counted.
  calls = 0;

  engine::Destroy(object);
  engine::Destroy(inSequence);
  // Destroy defers the freeing, so the direct tween still updates once in this frame. The later
  // frames run past both tweens' durations, where a completion callback would show up if one were
  // still pending.
  runtime.Step(0.25f);  // objects freed at this frame's end
  Frames(8, 0.25f);
  EXPECT_EQ(calls, 1) << "only the update of the frame before the objects were freed";
  EXPECT_FALSE(Tweens::IsRunning(direct));
  EXPECT_FALSE(Tweens::IsRunning(sequence));
  EXPECT_TRUE(log.Lines().empty());
}

// DestroyImmediate leaves the reference without a live object before the tween is made. Such a
// tween neither counts as running nor reports completion.
TEST_F(TweenTest, TweenOfMissingObjectDoesNothing) {
  Ref<SceneObject> gone = runtime.CreateObject("Gone");
  runtime.DestroyImmediate(gone.Get());
  int calls = 0;
  Tweens::Scale(gone, 2.0f, 0.1f).OnComplete([&] { ++calls; });
  Frames(3, 0.1f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Tweens::RunningCount(), 0u);
}

// Tweens write in the order they were started, and each captures its start on its first update. A
// second tween that had captured 1 at creation would stand at 2 here.
TEST_F(TweenTest, LaterStartedTweenHasTheLastWordInAFrame) {
  Tweens::Scale(object, 5.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::Scale(object, 3.0f, 1.0f).SetEase(Ease::Linear);
  Frames(2, 0.25f);
  // The first writes 2 in the first frame, then the second starts from that
  // 2 towards 3; at half-way the second's 2.5 stands, not the first's 3.
  EXPECT_NEAR(ScaleX(), 2.5f, 1e-4f);
}

TEST_F(TweenTest, PopInSequenceStartedLastOverridesDirectScales) {
  // Three direct scales and a sequence on the same object, started together:
  // the sequence, made last, decides the scale every frame and ends at 1.
  object->GetTransform().SetLocalScale(Vec3(0.5f));
  Tweens::Scale(object, 1.5f, 0.2f).SetRealTime(true);
  Tweens::Scale(object, 0.8f, 0.15f).SetRealTime(true);
  Tweens::Scale(object, 1.0f, 0.1f).SetRealTime(true);
  auto& seq = Tweens::Sequence();
  seq.Append(Tweens::Scale(object, 1.5f, 0.1f))
      .Append(Tweens::Scale(object, 0.8f, 0.12f))
      .Append(Tweens::Scale(object, 1.0f, 0.1f))
      .SetRealTime(true);
  runtime.Time().timeScale = 0.0f;

  Frames(2, 0.05f);
  EXPECT_NEAR(ScaleX(), 1.5f, 1e-3f);
  Frames(10, 0.05f);
  EXPECT_NEAR(ScaleX(), 1.0f, 1e-5f);
  EXPECT_EQ(Tweens::RunningCount(), 0u);
}

TEST_F(TweenTest, CountersRoundAndValuesFollowTheirLink) {
  std::vector<int> counts;
  Tweens::Counter(0, 100, 1.0f, [&](int v) { counts.push_back(v); }).SetEase(Ease::Linear);
  float value = 0.0f;
  Tweens::Value(
      0.0f, 1.0f, 1.0f, [&](float v) { value = v; }, object);
  Frames(3, 0.3f);
  EXPECT_EQ(counts, (std::vector<int>{30, 60, 90}));
  runtime.DestroyImmediate(object);
  const float before = value;
  Frames(3, 0.3f);
  EXPECT_EQ(counts.back(), 100);
  EXPECT_FLOAT_EQ(value, before) << "the value tween ended with its linked object";
}

TEST_F(TweenTest, ResetDropsEverythingWithoutCallbacks) {
  int calls = 0;
  Tweens::Scale(object, 2.0f, 0.1f).OnComplete([&] { ++calls; });
  // The three frames that follow would be enough to complete the tween, had it survived.
  Tweens::Reset();
  Frames(3, 0.1f);
  EXPECT_EQ(calls, 0);
  Tweens::Scale(object, 2.0f, 0.1f).OnComplete([&] { ++calls; });
  Frames(2, 0.1f);
  EXPECT_EQ(calls, 1) << "the system runs again after a reset";
}

// The world z angle of `object`, in (-180, 180].
float WorldZ(const SceneObject& object) {
  const float z = object.GetTransform().EulerAngles().z;
  return z > 180.0f ? z - 360.0f : z;
}

// How far the angle moved from `before` to `after` the short way round
// (frames are short enough that a frame never turns half a turn).
float ZStep(float before, float after) {
  float step = after - before;
  while (step > 180.0f) step -= 360.0f;
  while (step <= -180.0f) step += 360.0f;
  return step;
}

TEST_F(TweenTest, RotateByTurnsTheWholeAngleTheWayItPoints) {
  struct Case {
    float startZ;
    float byZ;
  };
  const Case cases[] = {
      {30.0f, -1980.0f},  // five and a half turns clockwise: a shortest-way tween would turn 180 at most
      {0.0f, 20.0f},      // a small angle, anticlockwise
      {-90.0f, 720.0f},   // two whole turns end where they began, yet move all the way
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byZ);
    object->GetTransform().SetEulerAngles(Vec3(0.0f, 0.0f, c.startZ));
    Tweens::RotateBy(object, Vec3(0.0f, 0.0f, c.byZ), 2.0f).SetEase(Ease::Linear);
    float turned = 0.0f;
    float last = WorldZ(*object);
    for (int frame = 0; frame < 130; ++frame) {
      runtime.Step(1.0f / 60.0f);
      const float step = ZStep(last, WorldZ(*object));
      EXPECT_GE(step * c.byZ, -1e-3f) << "turned against the given direction at frame " << frame;
      turned += step;
      last = WorldZ(*object);
      // Halfway through its time, halfway through the angle (linear ease; a frame's slack).
      if (frame == 60) {
        EXPECT_NEAR(turned, c.byZ / 2.0f, std::abs(c.byZ) / 60.0f + 0.1f);
      }
    }
    EXPECT_NEAR(turned, c.byZ, 0.05f);
    EXPECT_NEAR(ZStep(c.startZ + c.byZ, WorldZ(*object)), 0.0f, 0.05f);
    EXPECT_EQ(Tweens::RunningCount(), 0u);
  }
}

TEST_F(TweenTest, RotateByAddsInWorldAxesAndEasesTheAngle) {
  // Under a parent turned 90 degrees about y, a world z turn is not the child's local z turn.
  SceneObject* parent = runtime.CreateObject("Parent");
  parent->GetTransform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
  object->SetParent(parent, false);
  const engine::Quat start = object->GetTransform().Rotation();
  Tweens::RotateBy(object, Vec3(0.0f, 0.0f, 90.0f), 1.0f);  // OutQuad by default
  Frames(2, 0.25f);
  // OutQuad(0.5) = 0.75 of the angle.
  const engine::Quat expected = engine::QuatFromEuler(Vec3(0.0f, 0.0f, 67.5f)) * start;
  EXPECT_NEAR(std::abs(glm::dot(object->GetTransform().Rotation(), expected)), 1.0f, 1e-5f);
}

}  // namespace
