// The per-frame input snapshot as components and the app loop see it.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/touch_script.h"
#include "tests/support/input_fixture.h"

namespace {

using engine::Input;
using engine::TouchPhase;

// Records what the first touch looked like in each of its updates.
class TouchRecorder : public engine::Component {
 public:
  // One copy per update that had a touch, so the index is the frame number counted from the press.
  std::vector<engine::Touch> seen;
  int framesWithoutTouch = 0;

 protected:
  // Only the touch at index 0 is recorded, so a second finger would go unnoticed. Each update adds
  // to exactly one of the two records, which together account for all frames.
  void OnUpdate() override {
    if (Input::TouchCount() > 0) seen.push_back(Input::GetTouch(0));
    else ++framesWithoutTouch;
  }
};

class InputSnapshot : public InputTest {};

TEST_F(InputSnapshot, ComponentsSeeAScriptedDragFrameByFrame) {
  auto* recorder = engine::CreateObject("recorder")->AddComponent<TouchRecorder>();
  // One press, three moves, one wait and one release take six frames; the seventh shows the touch
  // gone. Each move covers a third of the way, (300, 30) / 3 = (100, 10), and the last one ends at
  // (400, 530).
  Input::Play(engine::TouchScript().Press({100.0f, 500.0f}).MoveBy({300.0f, 30.0f}, 3).Wait(1).Release());
  Frames(7);

  const std::vector<TouchPhase> phases = {TouchPhase::Began, TouchPhase::Moved,      TouchPhase::Moved,
                                          TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended};
  ASSERT_EQ(recorder->seen.size(), phases.size());
  for (size_t i = 0; i < phases.size(); ++i) EXPECT_EQ(recorder->seen[i].phase, phases[i]) << "frame " << i;
  EXPECT_EQ(recorder->seen[1].deltaPosition, engine::Vec2(100.0f, 10.0f)) << "the move is shared out evenly";
  EXPECT_EQ(recorder->seen[3].position, engine::Vec2(400.0f, 530.0f)) << "the last step lands on the target";
  EXPECT_EQ(recorder->seen[5].position, engine::Vec2(400.0f, 530.0f)) << "released where it stood";
  EXPECT_EQ(recorder->framesWithoutTouch, 1) << "gone the frame after it ended";
  EXPECT_FALSE(Input::IsPlayingScripts());
}

// Each script advances one step per frame on its own. Finger 1 waits in frame 1, presses in frame
// 2 and lifts in frame 3, while finger 0 is still in its two waits. GetTouch takes an index into
// the snapshot, not a finger id; here the two happen to agree.
TEST_F(InputSnapshot, TwoScriptedFingersPlayTogether) {
  Input::Play(engine::TouchScript(0).Press({100.0f, 100.0f}).Wait(2).Release());
  Input::Play(engine::TouchScript(1).Wait(1).Press({800.0f, 100.0f}).Release());
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 1);
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(InputSnapshot, AScriptCanLiftAFingerAnotherScriptLeftDown) {
  // A script that ends without Release leaves its finger down. It is over after three frames, and
  // the two further ones show that the touch outlives it, resting at 100 + 40 = 140.
  Input::Play(engine::TouchScript(2).Press({100.0f, 100.0f}).MoveBy({40.0f, 0.0f}, 2));
  Frames(5);
  Input::Play(engine::TouchScript(2).Release());
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, engine::Vec2(140.0f, 100.0f)) << "lifted where the finger was";

  Input::Play(engine::TouchScript(2).Release());  // nothing left to lift
  Frames(1);
  EXPECT_TRUE(log.Contains("dropped touch up for finger 2, which is not down"));
}

TEST_F(InputSnapshot, PointerFollowsTheFirstTouchAndStaysWhereItLifted) {
  Input::Play(engine::TouchScript().Press({200.0f, 300.0f}).MoveBy({50.0f, 0.0f}, 1).Release());
  Frames(1);
  EXPECT_EQ(Input::PointerPosition(), engine::Vec2(200.0f, 300.0f));
  Frames(1);
  EXPECT_EQ(Input::PointerPosition(), engine::Vec2(250.0f, 300.0f));
  // The first of these frames shows the touch as Ended and the next no longer has it. The pointer
  // keeps its last position instead of returning to zero.
  Frames(3);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::PointerPosition(), engine::Vec2(250.0f, 300.0f));
}

TEST_F(InputSnapshot, MouseActsAsOneFingerWhileItsButtonIsDown) {
  // Fed events are queued and show only once a frame has run. This holds for hovering too,
  // although it makes no touch.
  Input::FeedMouseMove({10.0f, 20.0f});
  EXPECT_EQ(Input::PointerPosition(), engine::Vec2(0.0f)) << "a hover waits for the next frame";
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0) << "hovering is not touching";
  EXPECT_EQ(Input::PointerPosition(), engine::Vec2(10.0f, 20.0f));

  Input::FeedMouseButton(true, {10.0f, 20.0f});
  Frames(1);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, Input::kMouseFingerId);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  // The delta is measured from the press position: 60 - 10 = 50.
  Input::FeedMouseMove({60.0f, 20.0f});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vec2(50.0f, 0.0f));

  Input::FeedMouseButton(false, {60.0f, 20.0f});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// A mouse release without a press is discarded silently, because it happens in normal use. The
// same event for a finger is logged as a warning.
TEST_F(InputSnapshot, LoneMouseEdgesFromOutsideTheWindowAreNotTouches) {
  Input::FeedMouseButton(false, {5.0f, 5.0f});  // pressed outside, released inside
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(InputSnapshot, EventsThatDoNotFitAFingerAreLoggedAndDropped) {
  Input::FeedTouchUp(5, {1.0f, 1.0f});
  Input::FeedTouchDown(2, {1.0f, 1.0f});
  // The refused second down must not move the finger, which is why the position is still (1, 1) at
  // the end.
  Input::FeedTouchDown(2, {9.0f, 9.0f});
  Frames(1);
  EXPECT_TRUE(log.Contains("dropped touch up for finger 5, which is not down"));
  EXPECT_TRUE(log.Contains("dropped touch down for finger 2, which is already down"));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, engine::Vec2(1.0f, 1.0f));
}

// Presses set a flag for the next frame rather than being counted. That frame makes the flag
// visible, and the one after it clears it.
TEST_F(InputSnapshot, BackKeyIsDownForOneFrame) {
  Input::FeedBackKey();
  Input::FeedBackKey();  // two presses before a frame count once
  EXPECT_FALSE(Input::BackKeyDown()) << "not before the frame that reads it";
  Frames(1);
  EXPECT_TRUE(Input::BackKeyDown());
  Frames(1);
  EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(InputSnapshot, ResetForgetsFingersScriptsAndKeys) {
  Input::FeedTouchDown(0, {1.0f, 1.0f});
  Input::Play(engine::TouchScript(1).Press({2.0f, 2.0f}).Release());
  // After this frame finger 0 is down and the script has pressed finger 1 with its release still
  // to come. The back key fed next is read by no frame, so Reset has to drop queued input as well
  // as current state.
  Frames(1);
  Input::FeedBackKey();
  Input::Reset();
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::IsPlayingScripts());
  EXPECT_FALSE(Input::BackKeyDown());
  Input::FeedTouchDown(0, {3.0f, 3.0f});  // finger 0 is free again: no warning
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
