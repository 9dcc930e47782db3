#pragma once
// Base of components that exist once per concrete type across scene loads
// (the menu stack, the sound controller). The first one created registers
// itself and survives every scene load; any later one removes its own
// object, so a scene that carries a copy for stand-alone testing does not
// double it when it is loaded on top of a running game.
//
//   class SoundController : public Singleton<SoundController> { ... };
#include "engine/runtime/engine.h"

template <typename T>
class Singleton : public engine::Component {
 public:
  // The registered T, or null (none yet, or its runtime is gone).
  static T* Instance() { return instance.Get(); }

  void DestroyObject() { engine::Destroy(&Owner()); }

 protected:
  static inline engine::Ref<T> instance;

  void OnCreate() override {
    T* self = static_cast<T*>(this);
    if (!instance) {
      instance = self;
      engine::DontDestroyOnLoad(&Owner());
    } else if (instance.Get() != self) {
      DestroyObject();
    } else {
      engine::DontDestroyOnLoad(&Owner());
    }
  }
};
