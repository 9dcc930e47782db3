#pragma once
// A timeline of tweens and callbacks that plays as one tween: it can be
// delayed, looped, tagged and paused like any other. Members run on the
// sequence's clock (their own real-time flag and tag are not used) and are
// updated in the order they were added, so of two members writing one
// property at the same moment the later one wins.
//
// A sequence is built in the frame it is made, before it first runs.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence();

  // Plays `tween` after everything added so far.
  Sequence& Append(Tween& tween);
  // Plays `tween` together with the one added last (same start).
  Sequence& Join(Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);

 protected:
  void RenderLoop(int loop, float progress, bool backward) override;
  bool TargetAlive() const override;

 private:
  struct Entry {
    float start = 0.0f;
    float length = 0.0f;
    std::unique_ptr<Tween> tween;  // null for a callback
    std::function<void()> callback;
  };

  void Place(Tween& tween, float start);
  // Plays every member whose time span meets the sweep from `from` to `to`.
  void Sweep(float from, float to);
  void SweepForward(float from, float to);
  void SweepBackward(float from, float to);

  std::vector<Entry> m_entries;
  float m_lastStart = 0.0f;
  int m_loop = -1;
  bool m_loopBackward = false;
  float m_swept = 0.0f;  // how far the current loop has been played
};

}  // namespace engine
