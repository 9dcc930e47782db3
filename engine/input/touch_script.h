#pragma once
// A scripted finger for tests and the autoplayer: a list of frames, each
// with the events that finger makes in it, played by Input one frame per
// input snapshot (one per Runtime::Step).
//
//   engine::Input::Play(engine::TouchScript().Press({540, 900}).MoveBy({270, 0}, 5).Release());
//   // frames: Began, Moved x5, Ended
#include <vector>

#include "engine/input/touch_tracker.h"
#include "engine/runtime/math.h"

namespace engine {

class TouchScript {
 public:
  struct Event {
    TouchTracker::EventKind kind;
    Vec2 position;
    bool whereTheFingerIs = false;  // position taken when played: the finger was pressed by another script
  };
  using Frame = std::vector<Event>;

  explicit TouchScript(int fingerId = 0) : m_fingerId(fingerId) {}

  // One frame: the finger goes down at `position`.
  TouchScript& Press(Vec2 position);
  // `frames` frames, each moving the finger by an equal share of `offset`.
  TouchScript& MoveBy(Vec2 offset, int frames);
  // `frames` frames without events: the finger rests (or stays away).
  TouchScript& Wait(int frames);
  // One frame: the finger moves by `offset` and lifts there before the
  // frame is read (a flick).
  TouchScript& MoveByAndRelease(Vec2 offset);
  // One frame: the finger lifts where it is. Without a Press in this script
  // it lifts a finger an earlier script (or feed) left down.
  TouchScript& Release();
  // One frame: the system takes the touch away; like Release without a Press.
  TouchScript& Cancel();
  // One frame: down and up before the frame is read (a quick tap).
  TouchScript& Tap(Vec2 position);

  int FingerId() const { return m_fingerId; }
  const std::vector<Frame>& Frames() const { return m_frames; }

 private:
  TouchScript& Lift(TouchTracker::EventKind kind);

  int m_fingerId;
  bool m_down = false;
  bool m_pressed = false;  // a Press in this script: positions are known when it is written
  Vec2 m_position{0.0f};
  std::vector<Frame> m_frames;
};

}  // namespace engine
