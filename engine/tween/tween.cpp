/*
 * Turns a position in seconds into a loop number and an eased progress, which the subclass then
 * shows. The tween system drives Render for tweens it runs directly, and a sequence does so for
 * its members; both call Complete separately once the end is reached.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/runtime/log.h"
#include "engine/tween/tween_system.h"

namespace engine {

Tween::Tween(float duration, Ease ease) : m_id(TweenSystem::Get().Register(*this)), m_ease(ease) {
  // Negated so that NaN, which fails every comparison, is caught too.
  if (!(duration >= 0.0f)) {
    LogWarning("tween", "negative or invalid duration " + std::to_string(duration) + "; the tween jumps to its end");
    duration = 0.0f;
  }
  m_duration = duration;
}

Tween::~Tween() { TweenSystem::Get().Unregister(m_id); }

Tween& Tween::SetDelay(float seconds) {
  assert(!m_started && "SetDelay on a tween that has already started; set it where the tween is made");
  m_delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (count == 0 || count < -1) {
    LogWarning("tween", "loop count " + std::to_string(count) + " is not -1 or >= 1; playing once");
    count = 1;
  }
  m_loops = count;
  m_loopType = type;
  return *this;
}

float Tween::Length() const {
  // An endless loop of nothing would spin for ever inside one frame; it plays once.
  if (m_loops == -1 && m_duration > 0.0f) return kEndless;
  return m_delay + m_duration * static_cast<float>(std::max(m_loops, 1));
}

void Tween::Render(float position) {
  if (position < m_delay) return;
  if (!m_started) {
    m_started = true;
    OnBegin();
  }
  const float local = position - m_delay;
  int loop = 0;
  float t = 1.0f;
  if (m_duration > 0.0f) {
    // The end is pinned to the last loop at t = 1. With two 1 s loops, position 2 would otherwise
    // floor to loop 2 at t = 0 and show the start value.
    const bool finished = Length() != kEndless && position >= Length();
    if (finished) {
      loop = std::max(m_loops, 1) - 1;
    } else {
      loop = static_cast<int>(std::floor(local / m_duration));
      t = std::clamp((local - static_cast<float>(loop) * m_duration) / m_duration, 0.0f, 1.0f);
    }
  }
  const bool backward = m_loopType == LoopType::Yoyo && loop % 2 == 1;
  // Flipped before easing, so the way back retraces the same curve: t = 0.25 shows what 0.75
  // showed going forward.
  if (backward) t = 1.0f - t;
  RenderLoop(loop, EaseValue(m_ease, t), backward);
  if (m_onUpdate) m_onUpdate();
}

void Tween::Complete() {
  m_ended = true;
  if (m_onComplete) {
    auto fn = m_onComplete;  // the callback may kill or replace this tween
    fn();
  }
}

}  // namespace engine
