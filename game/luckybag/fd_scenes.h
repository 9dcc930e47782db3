#pragma once
// The start-up components of the operate-event templates: on their first
// frame they open the lucky bag (FDScene) or the rain (FDYScene).
#include "engine/runtime/engine.h"

class FDScene : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FDScene>&) {}

 protected:
  void OnStart() override;
};

class FDYScene : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FDYScene>&) {}

 protected:
  void OnStart() override;
};
