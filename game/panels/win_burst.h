#pragma once
// The burst of a win: every child (a spark picture) flies out from the
// middle of the object along its own direction, grows in, fades and hides.
// It runs on real time for `seconds` and then leaves nothing moving; the
// sparks rest hidden in the template until Play.
#include <vector>

#include "engine/runtime/engine.h"
#include "engine/tween/tween.h"

class WinBurst : public engine::Component {
 public:
  float radius = 320.0f;
  float seconds = 0.7f;

  void Play();
  // True while a spark is still flying.
  bool IsPlaying() const;

  static void Describe(engine::TypeBuilder<WinBurst>& t) {
    t.Field("radius", &WinBurst::radius).Field("seconds", &WinBurst::seconds);
  }

 protected:
  void OnDestroy() override { Stop(); }

 private:
  void Stop();

  std::vector<engine::TweenId> m_tweens;
};
