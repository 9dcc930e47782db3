#pragma once
// A level button's answer to a tap while it is locked (not interactable):
// the cell shakes briefly from side to side and `onLockedTap` tells the
// level select, which says why the level cannot be played. Taps on an open
// button pass it by.
#include "engine/runtime/engine.h"
#include "engine/runtime/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

class LockedCell : public engine::Component, public engine::ui::IPointerHandler {
 public:
  engine::Event<> onLockedTap;

  void OnPointerClick(const engine::ui::PointerEvent&) override;

 protected:
  void OnDisable() override;

 private:
  void Shake();
  // Stops a shake under way and puts the cell back where it rests.
  void Settle();

  engine::TweenId m_shake = 0;
  engine::Vec2 m_rest{0.0f};
};
