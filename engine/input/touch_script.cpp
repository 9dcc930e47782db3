/*
 * Builds a finger's frames by appending to one list, and each call returns the script so that
 * calls chain in playing order. Nothing is fed to the input here. The script tracks where its
 * finger will be, so later calls can write absolute positions.
 */
#include "engine/input/touch_script.h"

#include <cassert>

namespace engine {

using Kind = TouchTracker::EventKind;

TouchScript& TouchScript::Press(Vec2 position) {
  assert(!m_down && "Press on a finger that is already down; Release it first");
  m_down = true;
  m_pressed = true;
  m_position = position;
  m_frames.push_back({{Kind::Down, position}});
  return *this;
}

TouchScript& TouchScript::MoveBy(Vec2 offset, int frames) {
  assert(m_down && "MoveBy before Press: the finger is not on the screen");
  assert(frames > 0 && "a move takes at least one frame");
  // From (540, 900) by (270, 0) in 5 frames, x runs 594, 648, 702, 756, 810.
  const Vec2 start = m_position;
  for (int i = 1; i <= frames; ++i) {
    // From the start each time, so the last frame lands exactly on the target.
    m_position = start + offset * (static_cast<float>(i) / static_cast<float>(frames));
    m_frames.push_back({{Kind::Move, m_position}});
  }
  return *this;
}

TouchScript& TouchScript::Wait(int frames) {
  assert(frames >= 0);
  m_frames.insert(m_frames.end(), static_cast<size_t>(frames), Frame{});
  return *this;
}

TouchScript& TouchScript::MoveByAndRelease(Vec2 offset) {
  assert(m_down && m_pressed && "MoveByAndRelease before Press: the finger is not on the screen");
  m_position += offset;
  // Both events share a frame, so a finger already on the screen shows Ended with `offset` in its
  // delta.
  m_frames.push_back({{Kind::Move, m_position}, {Kind::Up, m_position}});
  m_down = false;
  return *this;
}

TouchScript& TouchScript::Release() { return Lift(Kind::Up); }

TouchScript& TouchScript::Cancel() { return Lift(Kind::Cancel); }

TouchScript& TouchScript::Lift(TouchTracker::EventKind kind) {
  assert((m_down || !m_pressed) && "Release or Cancel twice: the finger this script pressed is already up");
  // Without a press in this script the last value is true, and m_position is only a fallback for
  // the position looked up when played.
  m_frames.push_back({{kind, m_position, !m_pressed}});
  m_down = false;
  return *this;
}

TouchScript& TouchScript::Tap(Vec2 position) {
  assert(!m_down && "Tap on a finger that is already down; Release it first");
  // Marks the finger as this script's own, so a Release after the tap trips the assert in Lift.
  m_pressed = true;
  m_position = position;
  m_frames.push_back({{Kind::Down, position}, {Kind::Up, position}});
  return *this;
}

}  // namespace engine
