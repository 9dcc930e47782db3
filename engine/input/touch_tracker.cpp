/*
 * Keeps two views of the fingers: m_fed is the state after all queued events and decides what Push
 * accepts, while m_touches is the snapshot that readers see. Advance drops finished touches,
 * settles the rest, applies the queue and then works out deltas. m_touches and m_lastPositions are
 * matched by index, so they must grow and shrink together.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>
#include <cassert>

namespace engine {

TouchTracker::FedFinger* TouchTracker::FindFed(int fingerId) {
  auto it = std::find_if(m_fed.begin(), m_fed.end(), [&](const FedFinger& f) { return f.fingerId == fingerId; });
  return it == m_fed.end() ? nullptr : &*it;
}

std::optional<Vec2> TouchTracker::FedPosition(int fingerId) const {
  for (const FedFinger& f : m_fed)
    if (f.fingerId == fingerId) return f.position;
  return std::nullopt;
}

bool TouchTracker::Push(EventKind kind, int fingerId, Vec2 position) {
  FedFinger* fed = FindFed(fingerId);
  // One comparison covers both refusals: a down needs the finger absent, the other kinds need it
  // present. Past this line `fed` is not null for a move.
  if ((kind == EventKind::Down) == (fed != nullptr)) return false;
  if (kind == EventKind::Down) m_fed.push_back({fingerId, position});
  if (kind == EventKind::Move) fed->position = position;
  // With the finger gone from m_fed, a new down for the same id can be queued before the next
  // Advance.
  if (kind == EventKind::Up || kind == EventKind::Cancel)
    std::erase_if(m_fed, [&](const FedFinger& f) { return f.fingerId == fingerId; });
  m_queue.push_back({kind, fingerId, position});
  return true;
}

Touch* TouchTracker::FindTouch(int fingerId) {
  auto it = std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  return it == m_touches.end() ? nullptr : &*it;
}

void TouchTracker::Advance() {
  // Touches that ended or were cancelled last frame are gone now.
  for (size_t i = m_touches.size(); i-- > 0;) {
    // Going backwards, an erase does not shift the entries still to be visited.
    if (m_touches[i].phase == TouchPhase::Ended || m_touches[i].phase == TouchPhase::Cancelled) {
      m_touches.erase(m_touches.begin() + static_cast<std::ptrdiff_t>(i));
      m_lastPositions.erase(m_lastPositions.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (size_t i = 0; i < m_touches.size(); ++i) {
    // Must come before the queue is applied, as events overwrite the position the delta is
    // measured from.
    m_lastPositions[i] = m_touches[i].position;
    m_touches[i].phase = TouchPhase::Stationary;
  }

  // Moved out so that events held back below can go into m_queue while this loop reads the old
  // list.
  std::vector<Event> queue = std::move(m_queue);
  m_queue.clear();
  std::vector<int> settledFingers;  // took a down, up or cancel this frame
  for (const Event& event : queue) {
    const bool settled =
        std::find(settledFingers.begin(), settledFingers.end(), event.fingerId) != settledFingers.end();
    // Held events keep their order. Down, move and up fed together show Began now, then Ended with
    // the move's delta next frame. A down after an up also waits, so an id is never in m_touches
    // twice.
    if (settled) m_queue.push_back(event);
    else Apply(event, settledFingers);
  }

  for (size_t i = 0; i < m_touches.size(); ++i) {
    Touch& touch = m_touches[i];
    touch.deltaPosition = touch.phase == TouchPhase::Began ? Vec2(0.0f) : touch.position - m_lastPositions[i];
    // Judged by the net delta: moves of +5 and -5 in one frame leave the finger Stationary. Ended
    // and Cancelled keep their phase.
    if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != Vec2(0.0f)) touch.phase = TouchPhase::Moved;
  }
}

void TouchTracker::Apply(const Event& event, std::vector<int>& settledFingers) {
  if (event.kind == EventKind::Down) {
    m_touches.push_back({event.fingerId, event.position, Vec2(0.0f), TouchPhase::Began});
    m_lastPositions.push_back(event.position);
    settledFingers.push_back(event.fingerId);
    return;
  }
  Touch* touch = FindTouch(event.fingerId);
  assert(touch && "Push let through an event for a finger that is not down");
  // The event's position is not used; the touch stays where it last was.
  if (event.kind == EventKind::Cancel) {
    touch->phase = TouchPhase::Cancelled;
    settledFingers.push_back(event.fingerId);
    return;
  }
  // A move does not settle the finger, so later moves overwrite it: from 10 to 14 to 20 gives a
  // delta of 10.
  touch->position = event.position;
  if (event.kind == EventKind::Up) {
    touch->phase = TouchPhase::Ended;
    settledFingers.push_back(event.fingerId);
  }
}

void TouchTracker::Clear() {
  m_queue.clear();
  m_touches.clear();
  m_lastPositions.clear();
  // If m_fed kept a finger, its next down would be refused.
  m_fed.clear();
}

}  // namespace engine
