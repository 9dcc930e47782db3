/*
 * Plays tweens and callbacks laid out on one timeline. Building records entries with a start and a
 * length and stretches the duration; once running, the base class supplies loop and progress, and
 * each render sweeps from the last position to the new one, playing the entries it meets. The
 * duration drives that timing, so building must be over before the first render.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cassert>

#include "engine/runtime/log.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace {
// Sweeps start just outside the loop so members and callbacks placed at
// its very edge are played on the first frame.
constexpr float kBeforeStart = -1.0f;
}  // namespace

// A sequence's own curve is linear: its members carry the easing.
Sequence::Sequence() : Tween(0.0f, Ease::Linear) {}

Sequence& Sequence::Append(Tween& tween) {
  Place(tween, Duration());
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  // Intervals and callbacks leave m_lastStart alone, so a join after them still lines up with the
  // last placed tween.
  Place(tween, m_lastStart);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  assert(!HasStarted() && "sequence changed after it started; build it in the frame it is made");
  SetDuration(Duration() + std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  assert(!HasStarted() && "sequence changed after it started; build it in the frame it is made");
  m_entries.push_back({Duration(), 0.0f, nullptr, std::move(fn)});
  return *this;
}

void Sequence::Place(Tween& tween, float start) {
  assert(!HasStarted() && "sequence changed after it started; build it in the frame it is made");
  assert(&tween != this && "a sequence cannot contain itself");
  if (tween.Length() == kEndless) {
    LogWarning("tween", "endless tween added to a sequence; it plays one loop there");
    tween.SetLoops(1, tween.GetLoopType());
  }
  // Measured after the loop reset: an endless length would make the whole timeline infinite.
  const float length = tween.Length();
  m_entries.push_back({start, length, TweenSystem::Get().Adopt(tween), nullptr});
  m_lastStart = start;
  SetDuration(std::max(Duration(), start + length));
}

// One member with a dead target ends the whole sequence, nested sequences included.
bool Sequence::TargetAlive() const {
  return std::all_of(m_entries.begin(), m_entries.end(),
                     [](const Entry& e) { return !e.tween || e.tween->TargetAlive(); });
}

// A 1 s linear, restarting timeline swept to 0.9 and next shown at 1.1 s plays 0.9 to 1.0, then
// the new loop up to 0.1.
void Sequence::RenderLoop(int loop, float progress, bool backward) {
  const float position = progress * Duration();
  if (loop != m_loop) {
    // A new loop: finish what is left of the previous one first.
    if (m_loop >= 0) Sweep(m_swept, m_loopBackward ? 0.0f : Duration());
    m_loop = loop;
    m_loopBackward = backward;
    m_swept = backward ? Duration() - kBeforeStart : kBeforeStart;
  }
  Sweep(m_swept, position);
  m_swept = position;
}

void Sequence::Sweep(float from, float to) {
  // Direction comes from the positions, not from the yoyo flag: an overshooting curve on the
  // sequence can move backwards within a forward loop.
  if (to >= from) SweepForward(from, to);
  else SweepBackward(from, to);
}

void Sequence::SweepForward(float from, float to) {
  for (Entry& e : m_entries) {
    const float end = e.start + e.length;
    // Open at `from`, closed at `to`: a callback at 0.5 plays in the sweep 0.4 to 0.5 and not
    // again in 0.5 to 0.6.
    if (e.start > to || end <= from) continue;
    const bool reachesEnd = end <= to;
    if (e.tween) {
      e.tween->Render(std::clamp(to - e.start, 0.0f, e.length));
      if (reachesEnd) e.tween->Complete();
    } else if (e.callback) {
      e.callback();
    }
  }
}

void Sequence::SweepBackward(float from, float to) {
  for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
    Entry& e = *it;
    if (e.start >= from || e.start + e.length < to) continue;
    if (e.tween) e.tween->Render(std::clamp(to - e.start, 0.0f, e.length));
    else if (e.callback) e.callback();
  }
}

}  // namespace engine
