#pragma once
// The burst of a win: every child (a spark picture) flies out from the
// middle of the object, grows in, fades and hides. The sparks fan out to
// the left and to the right and stay, whole, inside the object's own
// rectangle, so a panel keeps them off its texts by where it places and
// sizes that rectangle. It runs on real time for `seconds` and then leaves
// nothing moving; the sparks rest hidden in the template until Play.
#include <vector>

#include "engine/runtime/engine.h"
#include "engine/tween/tween.h"

class WinBurst : public engine::Component {
 public:
  // The angle each side's fan spans, centred on the horizontal.
  float fanDegrees = 80.0f;
  float seconds = 0.7f;

  void Play();
  // True while a spark is still flying.
  bool IsPlaying() const;

  static void Describe(engine::TypeBuilder<WinBurst>& t) {
    t.Field("fanDegrees", &WinBurst::fanDegrees).Field("seconds", &WinBurst::seconds);
  }

 protected:
  void OnDestroy() override { Stop(); }

 private:
  void Stop();

  std::vector<engine::TweenId> m_tweens;
};
