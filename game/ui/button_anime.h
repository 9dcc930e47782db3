#pragma once
// The idle pulse of a panel's buttons: an endless swing between the
// button's scale and that scale times Rate. Every pulse of every button
// carries one tag, so pointing at any button stills them all, and pressing
// one settles it at its base scale.
#include <string_view>

#include "engine/runtime/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

class ButtonAnime : public engine::Component, public engine::ui::IPointerHandler {
 public:
  static constexpr std::string_view Tag = "btnAnime";

  float Rate = 1.15f;
  float btnTime = 0.25f;
  engine::Vec3 BaseScale{1.0f};
  engine::TweenId sequence = 0;

  void OnPointerEnter(const engine::ui::PointerEvent&) override;
  void OnPointerExit(const engine::ui::PointerEvent&) override;
  void OnPointerDown(const engine::ui::PointerEvent&) override;
  void OnPointerUp(const engine::ui::PointerEvent&) override;

  static void Describe(engine::TypeBuilder<ButtonAnime>& t) {
    t.Field("Rate", &ButtonAnime::Rate).Field("btnTime", &ButtonAnime::btnTime);
  }

 protected:
  void OnStart() override;
  void OnDestroy() override;
};
