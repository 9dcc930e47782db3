#pragma once
// One animation over time: the settings every tween shares (easing, delay,
// loops, clock, tag, callbacks) and the timing that turns elapsed time into
// loop and progress. What is animated is the subclass's job: a property of
// an object (PropertyTween) or a timeline of other tweens (Sequence).
//
// Tweens are made through Tweens:: (tweens.h) and owned by the tween
// system; the Tween& they return is valid until the tween ends or is
// killed. Hold its Id() past that, not the reference.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/tween/ease.h"

namespace engine {

using TweenId = uint64_t;

// Restart jumps back to the start at each loop; Yoyo plays every second loop backwards.
enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  TweenId Id() const { return m_id; }

  Tween& SetEase(Ease ease) {
    m_ease = ease;
    return *this;
  }
  // Waits this many seconds (of the tween's clock) before it starts and captures its start value.
  Tween& SetDelay(float seconds);
  // count >= 1 plays that many times; -1 loops for ever (the tween never completes).
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Real time ignores the time scale (runs while the game is paused); game time follows it.
  Tween& SetRealTime(bool realTime) {
    m_realTime = realTime;
    return *this;
  }
  Tween& SetTag(std::string tag) {
    m_tag = std::move(tag);
    return *this;
  }
  // Runs after every frame in which the tween has applied a value.
  Tween& OnUpdate(std::function<void()> fn) {
    m_onUpdate = std::move(fn);
    return *this;
  }
  // Runs once when the last loop ends; never for a killed tween or one whose target is gone.
  Tween& OnComplete(std::function<void()> fn) {
    m_onComplete = std::move(fn);
    return *this;
  }

  void Pause() { m_paused = true; }
  void Resume() { m_paused = false; }
  // Stops where it is, without the completion callback.
  void Kill() { m_ended = true; }

  Ease GetEase() const { return m_ease; }
  float Duration() const { return m_duration; }
  float Delay() const { return m_delay; }
  int Loops() const { return m_loops; }
  LoopType GetLoopType() const { return m_loopType; }
  bool IsRealTime() const { return m_realTime; }
  const std::string& Tag() const { return m_tag; }
  bool IsPaused() const { return m_paused; }
  bool HasStarted() const { return m_started; }
  bool HasEnded() const { return m_ended; }
  // Delay plus every loop; infinite for endless loops.
  float Length() const;

 protected:
  explicit Tween(float duration, Ease ease = kDefaultEase);
  void SetDuration(float seconds) { m_duration = seconds; }

  // Called once, when the delay has passed: capture start values here.
  virtual void OnBegin() {}
  // Shows the tween at `progress` (eased, 0..1 of one loop) of loop `loop`;
  // `backward` is true in the backward half of a yoyo.
  virtual void RenderLoop(int loop, float progress, bool backward) = 0;
  // False once the animated object is gone: the tween then ends quietly.
  virtual bool TargetAlive() const { return true; }

 private:
  friend class TweenSystem;
  friend class Sequence;

  // Shows the tween `position` seconds after it was placed (delay included).
  void Render(float position);
  void Complete();

  TweenId m_id;
  float m_duration;
  float m_delay = 0.0f;
  Ease m_ease;
  int m_loops = 1;
  LoopType m_loopType = LoopType::Restart;
  bool m_realTime = false;
  std::string m_tag;
  std::function<void()> m_onUpdate;
  std::function<void()> m_onComplete;
  float m_position = 0.0f;  // seconds on its clock, for tweens the system runs directly
  bool m_started = false;
  bool m_paused = false;
  bool m_ended = false;
  bool m_adopted = false;  // owned by a sequence rather than run on its own
};

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

}  // namespace engine
