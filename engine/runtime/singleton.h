#pragma once
// The one way to keep a single instance of a class for the whole run, in
// two forms.
//
// Singleton<T>, for components. The first one created registers itself and
// survives every scene load; a later one (a scene that carries its own copy
// for stand-alone testing, or the first scene loaded again) removes its own
// object at once and runs none of its hooks, so it never doubles the first.
// T does its creation and clean-up work in OnCreateInstance and
// OnDestroyInstance, which only the registered one runs.
//
//   class SoundController : public Singleton<SoundController> { ... };
//   if (SoundController* sound = SoundController::Instance()) ...
//
// RunSingleton<T>, for plain objects: made the first time its class is used
// and kept for the whole run.
//
//   class Wallet : public RunSingleton<Wallet> { ... };
//   Wallet::Instance().Add(10);
#include <memory>

#include "engine/runtime/engine.h"

namespace engine {

template <typename T>
class Singleton : public engine::Component {
 public:
  // The registered T, or null (none yet, or it ended with its runtime).
  static T* Instance() { return s_instance.Get(); }
  bool IsInstance() const { return s_instance.Get() == this; }

 protected:
  // The registered one's OnCreate and OnDestroy.
  virtual void OnCreateInstance() {}
  virtual void OnDestroyInstance() {}
  // A later one, just before it removes its object.
  virtual void OnDuplicate() {}

 private:
  void OnCreate() final {
    if (Instance()) {
      OnDuplicate();
      // Its object is freed at the end of the frame; until then it stays
      // switched off, so it neither starts nor updates beside the first.
      SetEnabled(false);
      engine::Destroy(&Owner());
      return;
    }
    s_instance = static_cast<T*>(this);
    engine::DontDestroyOnLoad(&Owner());
    OnCreateInstance();
  }

  void OnDestroy() final {
    if (IsInstance()) OnDestroyInstance();
  }

  static inline engine::Ref<T> s_instance;
};

template <typename T>
class RunSingleton {
 public:
  // Made on first use; kept until the process ends. T makes its constructor
  // private and befriends RunSingleton<T>, so no second one can be made.
  static T& Instance() {
    if (!Slot()) ResetInstance();
    return *Slot();
  }
  // Replaces the instance by a new one at its construction defaults (tests:
  // the state is class-wide, and each case starts from a fresh one).
  static void ResetInstance() { Slot().reset(new T()); }

 protected:
  RunSingleton() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

}  // namespace engine
