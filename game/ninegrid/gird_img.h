#pragma once
// The prize picture of one nine-grid cell, under its cover: the coin or the
// brawn picture, grown from nothing when its box opens.
#include "engine/runtime/engine.h"
#include "engine/ui/image.h"

class GirdImg : public engine::Component {
 public:
  int id = 0;     // box id, 0..8
  int type = 0;   // prize type (kGirdCoins or kGirdBrawns)
  int state = 0;  // kGirdClosed or kGirdOpened
  engine::Ref<engine::ui::Image> reward;

  // Gives the picture of its prize type (from the panel it belongs to) at
  // scale 0, and grows it at once when the box is already opened.
  void InitItem();
  // Grows the picture to its full size over a second of real time.
  void ShowImg();

  static constexpr float kShowSeconds = 1.0f;

  static void Describe(engine::TypeBuilder<GirdImg>& t);
};
