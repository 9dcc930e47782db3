#pragma once
// One cell of the nine-grid box as the player sees it closed or opened: its
// cover, shown while the box is closed.
#include "engine/runtime/engine.h"

class GirdItem : public engine::Component {
 public:
  int id = 0;                            // box id, 0..8
  int state = 0;                         // kGirdClosed or kGirdOpened
  engine::Ref<engine::SceneObject> box;  // the cover

  // Shows the cover for the state held.
  void InitItem();
  // Keeps `value`; for a closed or opened state shows the cover when closed
  // and hides it when opened. Any other value (a damaged store) changes no cover.
  void UpdateState(int value);

  static void Describe(engine::TypeBuilder<GirdItem>& t);
};
