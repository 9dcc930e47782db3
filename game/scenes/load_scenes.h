#pragma once
// The two loading scenes. Panels live on the shared canvas and outlive
// scenes, so each loading scene first clears away the panels of the scene
// it came from, then runs the loading screen into the next scene: the
// level ("GameScene") or home ("MainScene").
#include "engine/runtime/engine.h"

class LoadScene : public engine::Component {
 protected:
  void OnStart() override;
};

class LoadHomeScene : public engine::Component {
 protected:
  void OnStart() override;
};
