#pragma once
// A looping scale swing that draws the eye to an interface element; it runs
// on real time, so it keeps going while the game is paused.
#include "engine/runtime/engine.h"
#include "engine/tween/ease.h"

class PingPong : public engine::Component {
 public:
  float _duration = 0.2f;
  bool _useOriginalScale = true;
  engine::Vec3 _from{1.0f};
  engine::Vec3 _to{1.0f};
  engine::Ease _easeType = engine::Ease::Linear;

  static void Describe(engine::TypeBuilder<PingPong>& t) {
    t.Field("_duration", &PingPong::_duration)
        .Field("_useOriginalScale", &PingPong::_useOriginalScale)
        .Field("_from", &PingPong::_from)
        .Field("_to", &PingPong::_to)
        .Field("_easeType", &PingPong::_easeType);
  }

 protected:
  void OnStart() override;
};
