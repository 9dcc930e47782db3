#pragma once
// The start scene: music on, and the start screen with its loading bar.
#include "engine/runtime/engine.h"

class StartScene : public engine::Component {
 protected:
  void OnStart() override;
};
