#pragma once
// The runtime: owns every scene object, runs the frame loop and the
// lifecycle hooks, time, delayed invocations and routines, destruction and
// scene loads. One runtime exists at a time (Runtime::Current()); tests make
// their own and drive it with Step(seconds) on a virtual clock.
//
// One frame, Step(dt):
//   1. frame-start hooks: the input snapshot (touches and the back key fed
//      since the last frame, then the interface's presses, moves and
//      releases, so a button's click runs here, before the clock moves)
//   2. time advances (game time by min(dt, maximumDeltaTime) * timeScale)
//   3. pending OnStart calls
//   4. fixed steps to catch up with game time: OnPhysicsStep, then the
//      physics hook, which delivers contacts and triggers, then the poses
//      of the objects moved on steps are recorded for drawing
//   5. pending OnStart calls (objects made during the fixed steps)
//   6. OnUpdate, then due routines, then due invocations, then OnLateUpdate
//   7. after-update hooks (tweens)
//   8. end of frame: due delayed destroys, then every destroy requested in
//      the frame, then a requested scene load (which also destroys)
//
// The frame is drawn after Step: what the fixed steps moved is drawn
// between its last two step poses, at the share of the step that game time
// has run past the last one (engine/runtime/fixed_step_poses.h); everything
// else where this frame's updates left it.
//
// Every phase is the runtime's own: a layer that takes part in every frame
// (the input layer) installs its hook into each runtime as it is made, so
// whoever drives the loop only calls Step.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/fixed_step_poses.h"
#include "engine/runtime/scene_manager.h"
#include "engine/runtime/scene_object.h"
#include "engine/runtime/time.h"
#include "engine/runtime/type_info.h"

namespace engine {

enum class FramePhase { FrameStart, PhysicsStep, AfterUpdate, EndOfFrame };
using HookId = uint64_t;

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool Exists();

  // Frame loop.
  void Step(float realSeconds);
  // Runs frames on the real clock until `keepGoing` returns false.
  void RunRealTime(const std::function<bool()>& keepGoing, float targetFrameSeconds = 1.0f / 60.0f);
  HookId AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(HookId id);
  // Registers, from a static initialiser, hooks that every runtime needs;
  // each runtime made afterwards runs the installers in registration order.
  using Installer = void (*)(Runtime&);
  static void InstallInEveryRuntime(Installer installer);

  TimeState& Time() { return m_time; }
  const TimeState& Time() const { return m_time; }
  SceneManager& Scenes() { return m_scenes; }
  // Objects moved on fixed steps, drawn between their last two step poses.
  FixedStepPoses& Poses() { return m_poses; }
  const FixedStepPoses& Poses() const { return m_poses; }

  // Objects.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  Component* AddComponent(SceneObject& object, const TypeInfo& type);
  // Two halves of AddComponent for loaders that set fields in between.
  Component* AttachComponent(SceneObject& object, const TypeInfo& type);
  void RunCreationHooks(Component& component);
  // Marks for destruction at the end of this frame (or after `delay` game
  // seconds); destroying twice is harmless.
  void Destroy(SceneObject* object, float delay = 0.0f);
  void Destroy(Component* component);
  // Frees at once. Not during a tree walk of the same objects.
  void DestroyImmediate(SceneObject* object);
  void DontDestroyOnLoad(SceneObject* object);

  // Queries over every live object of the loaded scenes and the survivors.
  // Active objects with that name or tag, roots first, then their
  // children, level by level (Find and FindWithTag stop at the first).
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  std::vector<SceneObject*> RootObjects() const;
  size_t ObjectCount() const { return m_objectCount; }

  // Lifecycle plumbing used by SceneObject, Component and the physics layer.
  void OnActiveChanged(SceneObject& object, bool nowActive);
  void OnComponentEnabledChanged(Component& component);
  void LeaveFrameHook(Component& component, FrameHook hook);
  // The component hook a contact or trigger event calls.
  template <typename Event>
  using ContactHook = void (Component::*)(const Event&);
  static const ContactHook<Contact> kContactBegin, kContactEnd;
  static const ContactHook<TriggerContact> kTriggerEnter, kTriggerExit;
  // Calls `hook` on each running component of `target`, in order; stops when
  // a handler has destroyed the object.
  template <typename Event>
  void DeliverContact(SceneObject& target, ContactHook<Event> hook, const Event& event);

  // Delayed invocations and routines (through Component).
  void ScheduleInvoke(Component& owner, std::string operation, float delay, float repeat);
  void CancelInvoke(const Component& owner, std::string_view operation);
  bool IsInvoking(const Component& owner, std::string_view operation) const;
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(const Component& owner);
  size_t RunningRoutineCount() const { return m_routines.size(); }

 private:
  struct Invocation;
  struct RunningRoutine;
  struct Hook;
  struct DelayedDestroy;

  void RunPendingStarts();
  void RunFixedStep();
  template <typename Fn>
  void ForEachRunning(FrameHook hook, Fn&& fn);
  void LeaveAllFrameHooks(Component& component);
  void CompactFrameHookLists();
  void RunRoutines();
  void RunInvocations();
  void RunHooks(FramePhase phase);
  void EndOfFrame();
  void FlushDestroyQueue();
  void FreeObject(SceneObject* object);
  void FreeComponent(Component* component);
  void Enable(Component& c);
  void Disable(Component& c);
  void ResumeRoutine(RunningRoutine& routine);
  void LoadPendingScene();
  void CollectAll(std::vector<SceneObject*>& out) const;

  TimeState m_time;
  FixedStepPoses m_poses;
  SceneManager m_scenes;
  std::vector<std::unique_ptr<SceneObject>> m_objects;  // creation order; null where freed
  size_t m_objectCount = 0;
  bool m_objectsHaveHoles = false;
  // Per frame hook, the components that may override it, in creation order;
  // null where one left the list (compacted at the end of the frame).
  std::vector<Component*> m_hookLists[kFrameHookCount];
  bool m_hookListHoles = false;
  std::vector<Ref<Component>> m_startQueue;
  std::vector<Ref<SceneObject>> m_destroyObjects;
  std::vector<Ref<Component>> m_destroyComponents;
  std::vector<DelayedDestroy> m_delayedDestroys;
  std::vector<Invocation> m_invocations;
  std::vector<std::unique_ptr<RunningRoutine>> m_routines;
  RoutineId m_nextRoutineId = 0;
  std::vector<Hook> m_hooks;
  HookId m_nextHookId = 0;
};

template <typename T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
  std::vector<SceneObject*> all;
  CollectAll(all);
  std::vector<T*> out;
  for (SceneObject* o : all) {
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    for (T* t : o->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

template <typename T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <typename T>
T* SceneObject::AddComponent() {
  return static_cast<T*>(Runtime::Current().AddComponent(*this, TypeOf<T>()));
}

// Shorthands for the current runtime.
inline SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr) {
  return Runtime::Current().CreateObject(std::move(name), parent);
}
inline void Destroy(SceneObject* object, float delay = 0.0f) { Runtime::Current().Destroy(object, delay); }
inline void Destroy(Component* component) { Runtime::Current().Destroy(component); }
inline void DontDestroyOnLoad(SceneObject* object) { Runtime::Current().DontDestroyOnLoad(object); }

}  // namespace engine
