/*
 * Gathers touches, mouse, back key and scripts in one shared state and turns them into a snapshot
 * per frame. Feeding only queues events or sets pending values. BeginFrame then plays one frame of
 * each script, advances the tracker and derives the pointer and back key, in that order. The mouse
 * button goes through the same tracker as a finger.
 */
#include "engine/input/input.h"

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/touch_script.h"
#include "engine/input/touch_tracker.h"
#include "engine/runtime/log.h"

namespace engine {

namespace {

struct PlayingScript {
  TouchScript script;
  // Stays below the script's frame count between snapshots: Play refuses empty scripts, and
  // finished ones are erased in the snapshot that plays their last frame.
  size_t nextFrame = 0;
};

struct InputState {
  TouchTracker tracker;
  std::vector<PlayingScript> scripts;
  Vec2 pointer{0.0f};
  std::optional<Vec2> pendingMousePosition;  // mouse moves with the button up
  bool mouseDown = false;
  // Several presses between two snapshots collapse into one.
  bool backKeyPending = false;
  bool backKeyDown = false;
};

InputState& Inputs() {
  static InputState state;
  return state;
}

const char* EventName(TouchTracker::EventKind kind) {
  switch (kind) {
    case TouchTracker::EventKind::Down: return "down";
    case TouchTracker::EventKind::Move: return "move";
    case TouchTracker::EventKind::Up: return "up";
    case TouchTracker::EventKind::Cancel: return "cancel";
  }
  return "?";
}

// The tracker decides whether an event fits. It refuses a down only for a finger that is down and
// the other kinds only for one that is not, which is how the warning picks its wording.
void Feed(TouchTracker::EventKind kind, int fingerId, Vec2 position) {
  if (Inputs().tracker.Push(kind, fingerId, position)) return;
  const bool wasDown = kind != TouchTracker::EventKind::Down;
  LogWarning("input", std::string("dropped touch ") + EventName(kind) + " for finger " + std::to_string(fingerId) +
                          (wasDown ? ", which is not down" : ", which is already down"));
}

void PlayScriptFrames(InputState& s) {
  for (PlayingScript& playing : s.scripts) {
    const auto& frame = playing.script.Frames()[playing.nextFrame++];
    const int finger = playing.script.FingerId();
    // The fed position includes events queued earlier in this frame. If the finger is not down,
    // the written position stands in and Feed drops the event with a warning.
    for (const TouchScript::Event& e : frame)
      Feed(e.kind, finger, e.whereTheFingerIs ? s.tracker.FedPosition(finger).value_or(e.position) : e.position);
  }
  std::erase_if(s.scripts, [](const PlayingScript& p) { return p.nextFrame == p.script.Frames().size(); });
}

}  // namespace

// Touches that ended or were cancelled this frame still count.
int Input::TouchCount() { return static_cast<int>(Inputs().tracker.Touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = Inputs().tracker.Touches();
  assert(index >= 0 && index < static_cast<int>(touches.size()) && "GetTouch index out of range; check TouchCount()");
  return touches[static_cast<size_t>(index)];
}

Vec2 Input::PointerPosition() { return Inputs().pointer; }

bool Input::BackKeyDown() { return Inputs().backKeyDown; }

void Input::BeginFrame() {
  InputState& s = Inputs();
  // Scripts feed before Advance; after it, their events would show one frame late.
  PlayScriptFrames(s);
  s.tracker.Advance();
  const auto& touches = s.tracker.Touches();
  // A touch that ended this frame is still listed, so the pointer follows it to where it lifted.
  // With no touch and no mouse move the pointer keeps its place.
  if (!touches.empty()) s.pointer = touches.front().position;
  else if (s.pendingMousePosition) s.pointer = *s.pendingMousePosition;
  // Dropped even when a touch won, so an old mouse position cannot pull the pointer back after the
  // finger lifts.
  s.pendingMousePosition.reset();
  s.backKeyDown = std::exchange(s.backKeyPending, false);
}

void Input::FeedTouchDown(int fingerId, Vec2 position) { Feed(TouchTracker::EventKind::Down, fingerId, position); }
void Input::FeedTouchMove(int fingerId, Vec2 position) { Feed(TouchTracker::EventKind::Move, fingerId, position); }
void Input::FeedTouchUp(int fingerId, Vec2 position) { Feed(TouchTracker::EventKind::Up, fingerId, position); }

void Input::FeedMouseButton(bool down, Vec2 position) {
  InputState& s = Inputs();
  // A press outside the window that is released inside (or the reverse)
  // reaches us as a lone edge; it is not a touch.
  if (down == s.mouseDown) return;
  s.mouseDown = down;
  Feed(down ? TouchTracker::EventKind::Down : TouchTracker::EventKind::Up, kMouseFingerId, position);
}

void Input::FeedMouseMove(Vec2 position) {
  InputState& s = Inputs();
  if (s.mouseDown) Feed(TouchTracker::EventKind::Move, kMouseFingerId, position);
  else s.pendingMousePosition = position;
}

void Input::FeedBackKey() { Inputs().backKeyPending = true; }

void Input::Play(TouchScript script) {
  // An empty script has no frame for PlayScriptFrames to index.
  if (script.Frames().empty()) return;
  Inputs().scripts.push_back({std::move(script), 0});
}

bool Input::IsPlayingScripts() { return !Inputs().scripts.empty(); }

// This also forgets a held mouse button, so its later release is ignored as a lone edge.
void Input::Reset() { Inputs() = InputState{}; }

}  // namespace engine
