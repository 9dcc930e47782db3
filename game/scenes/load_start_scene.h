#pragma once
// Stands at build index 0, where the privacy gate goes: until the gate
// exists, the app goes straight on to the start scene at index 1.
#include "engine/runtime/engine.h"

class LoadStartScene : public engine::Component {
 protected:
  void OnStart() override { engine::Runtime::Current().Scenes().LoadScene(1); }
};
