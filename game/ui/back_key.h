#pragma once
// The device's back key (Escape on a desktop), read every frame by the
// shared canvas, which lives as long as the panels do. One press presses
// the back button of the topmost panel that has one (its close or "no"
// button), as a tap would. With none up, the topmost panel answers the key
// itself (BasePanel::AnswerBackKey: a running level pauses, the home screen
// asks to exit); the others, such as the start and loading screens, let it
// pass.
#include "engine/runtime/engine.h"

class BackKey : public engine::Component {
 public:
  // What one press of the key does.
  static void Press();

 protected:
  void OnUpdate() override;
};
