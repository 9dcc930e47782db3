#pragma once
// A pointing hand (or any element) swinging back and forth from its resting
// place, on the game's clock; every activation starts again from rest.
#include "engine/runtime/engine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

class HandPingPong : public engine::Component {
 public:
  float _duration = 0.5f;
  engine::Vec3 _to{0.0f};
  engine::Ease _easeType = engine::Ease::Linear;
  engine::Ref<engine::ui::RectTransform> _rect;
  engine::Vec3 _defaultPos{0.0f};

  static void Describe(engine::TypeBuilder<HandPingPong>& t) {
    t.Field("_duration", &HandPingPong::_duration)
        .Field("_to", &HandPingPong::_to)
        .Field("_easeType", &HandPingPong::_easeType);
  }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TweenId m_swing = 0;
};
