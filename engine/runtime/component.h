#pragma once
// Behaviour attached to a scene object. The runtime calls the hooks below;
// their order is written once, in runtime.cpp, and tested:
//
//   OnCreate  - at once, when the component is added or its object instantiated
//   OnEnable  - right after OnCreate and whenever it becomes enabled and active
//   OnStart   - once, before its first OnUpdate or OnPhysicsStep
//   OnPhysicsStep (each fixed step), OnUpdate, OnLateUpdate (each frame)
//   OnContactBegin / OnContactEnd / OnTriggerEnter / OnTriggerExit - after the fixed step
//   OnDisable - when it stops being enabled and active, and before OnDestroy
//   OnDestroy - once, when it is freed
//
// Nothing runs while the object is inactive in the hierarchy or the
// component is disabled. The per-frame hooks (OnUpdate, OnLateUpdate,
// OnPhysicsStep) are visited only for components that override them: the
// base versions take the component off that hook's list the first time they
// run, so an override must not call the base version.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/contact.h"
#include "engine/runtime/object.h"
#include "engine/runtime/routine.h"

namespace engine {

class SceneObject;
class Transform;
class TypeInfo;

using RoutineId = uint64_t;

// The hooks the frame loop runs over every component, each from its own list.
enum class FrameHook { Update, LateUpdate, PhysicsStep };
inline constexpr size_t kFrameHookCount = 3;

class Component : public Object {
 public:
  ~Component() override;

  SceneObject& Owner() const { return *m_owner; }
  Transform& GetTransform() const;
  const TypeInfo& Type() const { return *m_type; }

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // Runs the operation registered under `operation` after `delay` seconds of
  // game time (repeating every `repeat` seconds when repeat > 0). An unknown
  // name is reported in the log.
  void Invoke(std::string_view operation, float delay, float repeat = 0.0f);
  void CancelInvoke(std::string_view operation = {});
  bool IsInvoking(std::string_view operation) const;

  // Runs the routine to its first wait now; returns an id to stop it by.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnUpdate();
  virtual void OnLateUpdate();
  virtual void OnPhysicsStep();
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}
  virtual void OnTriggerEnter(const TriggerContact&) {}
  virtual void OnTriggerExit(const TriggerContact&) {}
  virtual void OnDestroy() {}

 private:
  friend class Runtime;
  friend class SceneObject;

  SceneObject* m_owner = nullptr;
  const TypeInfo* m_type = nullptr;
  bool m_enabled = true;
  bool m_created = false;
  bool m_running = false;  // OnEnable delivered and OnDisable not yet
  bool m_started = false;
  bool m_startQueued = false;
  bool m_destroying = false;
  // Slot in each frame hook's list of the runtime; kNoHookSlot once off it.
  static constexpr size_t kNoHookSlot = static_cast<size_t>(-1);
  size_t m_hookSlot[kFrameHookCount] = {kNoHookSlot, kNoHookSlot, kNoHookSlot};
};

}  // namespace engine
