/*
 * Drives the game from one live Runtime, which owns the scene objects, their components, running
 * routines, delayed calls and clocks; Step moves them forward by one frame. Within a frame, hooks
 * and pending starts come first, then as many fixed steps as game time allows, then updates,
 * routines, delayed calls, late updates and the clean-up. Much removal is by marking: slots are
 * nulled or records flagged so that loops by index stay valid, and the holes are closed later.
 * Queued destroys and scene loads wait for EndOfFrame. Time and the routine awaiters need a live
 * Runtime.
 */
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <thread>

#include "engine/runtime/log.h"

namespace engine {

// [SECTION] Private records

struct Runtime::Invocation {
  // A Ref, since the component can be freed before the call is due; RunInvocations then reads null
  // and drops the entry.
  Ref<Component> owner;
  std::string operation;
  // In game time, so a waiting call comes no nearer while the time scale is 0.
  double due = 0.0;
  // Seconds between calls; 0 or less means the call is made once.
  float repeat = 0.0f;
  // A mark instead of an erase, because an operation may cancel calls while RunInvocations is
  // looping over the list.
  bool cancelled = false;
};

// Held by unique_ptr because the promises of this routine and of those nested in it point at
// `record`; growth of m_routines must not move it.
struct Runtime::RunningRoutine {
  RoutineId id = 0;
  Ref<Component> owner;
  // The outermost routine. record.resume may be the handle of one nested inside it, but the record
  // is finished when this one is done.
  Routine top;
  RoutineRecord record;
  bool stopped = false;
};

struct Runtime::Hook {
  HookId id;
  FramePhase phase;
  std::function<void()> fn;
};

struct Runtime::DelayedDestroy {
  Ref<SceneObject> object;
  double due;
};

namespace {
Runtime* g_current = nullptr;
// Slack in seconds for comparing summed times, so rounding does not put off a step or call that is
// due right now.
constexpr double kTimeEpsilon = 1e-7;

// A function-local static is built on first use, so installers can be registered during static
// initialization in whatever order source files run.
std::vector<Runtime::Installer>& Installers() {
  static std::vector<Runtime::Installer> installers;
  return installers;
}
}  // namespace

// [SECTION] Construction

Runtime::Runtime() {
  assert(!g_current && "a second Runtime was created while one is alive");
  g_current = this;
  // g_current is already set, so an installer can use Runtime::Current and Time.
  for (Installer install : Installers()) install(*this);
}

void Runtime::InstallInEveryRuntime(Installer installer) { Installers().push_back(installer); }

Runtime::~Runtime() {
  // Free everything through the normal path so OnDisable/OnDestroy run.
  for (SceneObject* root : RootObjects()) DestroyImmediate(root);
  // Coroutine frames go while Current still works, as the destructors of their locals may call it.
  m_routines.clear();
  g_current = nullptr;
}

Runtime& Runtime::Current() {
  assert(g_current && "no Runtime exists; create one (tests: a Runtime member in the fixture)");
  return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

// [SECTION] Frame loop

void Runtime::Step(float realSeconds) {
  assert(realSeconds >= 0.0f && "time runs forward");
  // These hooks still see the frame count and times of the previous frame.
  RunHooks(FramePhase::FrameStart);
  TimeState& t = m_time;
  ++t.frameCount;
  t.realDeltaTime = realSeconds;
  t.realTime += realSeconds;
  // The cap limits how many fixed steps a long stall can cause. With a maximum of 0.1 and a time
  // scale of 0.5, a stall of 2 seconds moves game time by 0.05 but real time by the full 2.
  t.deltaTime = std::min(realSeconds, t.maximumDeltaTime) * t.timeScale;
  t.gameTime += t.deltaTime;

  // Components queued since the last frame get OnStart before their first physics step.
  RunPendingStarts();
  const float frameDelta = t.deltaTime;
  // Game time left over is carried to the next frame. With a step of 0.02, fixedStepTime at 0.04
  // and gameTime at 0.09, two steps run, to 0.06 and 0.08, and 0.01 remains.
  while (t.fixedStepTime + t.fixedDeltaTime <= t.gameTime + kTimeEpsilon) {
    t.fixedStepTime += t.fixedDeltaTime;
    RunFixedStep();
  }
  // RunFixedStep leaves the fixed step in deltaTime; the updates below need the frame's own value.
  t.deltaTime = frameDelta;

  // Run again for components made in the fixed steps, so they can join this frame's update.
  RunPendingStarts();
  ForEachRunning(FrameHook::Update, [](Component& c) { c.OnUpdate(); });
  RunRoutines();
  RunInvocations();
  ForEachRunning(FrameHook::LateUpdate, [](Component& c) { c.OnLateUpdate(); });
  RunHooks(FramePhase::AfterUpdate);
  EndOfFrame();
  RunHooks(FramePhase::EndOfFrame);
}

// Each step gets the time between the starts of two rounds, so work and sleep both count. The
// first step gets almost 0, and a round that overran its target does not sleep.
void Runtime::RunRealTime(const std::function<bool()>& keepGoing, float targetFrameSeconds) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (keepGoing()) {
    const auto now = Clock::now();
    Step(std::chrono::duration<float>(now - last).count());
    last = now;
    const auto spent = Clock::now() - now;
    const auto target = std::chrono::duration<float>(targetFrameSeconds);
    if (spent < target) std::this_thread::sleep_for(target - spent);
  }
}

HookId Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
  m_hooks.push_back({++m_nextHookId, phase, std::move(hook)});
  return m_nextHookId;
}

void Runtime::RemoveHook(HookId id) {
  std::erase_if(m_hooks, [id](const Hook& h) { return h.id == id; });
}

// Because the pass runs on a copy, a hook removed during it can still be called once more, and one
// added waits for the next pass.
void Runtime::RunHooks(FramePhase phase) {
  // Copy: a hook may add or remove hooks.
  std::vector<Hook> hooks = m_hooks;
  for (const Hook& h : hooks)
    if (h.phase == phase) h.fn();
}

template <typename Fn>
void Runtime::ForEachRunning(FrameHook hook, Fn&& fn) {
  // Index loop: components added meanwhile are appended and are not started
  // yet, so they are skipped until their OnStart has run.
  std::vector<Component*>& list = m_hookLists[static_cast<size_t>(hook)];
  for (size_t i = 0; i < list.size(); ++i) {
    // Fetched by index each round, since a callback may append to the list, which can move its
    // storage, or null a slot. A component disabled earlier in the pass is skipped.
    Component* c = list[i];
    if (c && c->m_running && c->m_started && !c->m_destroying) fn(*c);
  }
}

// Nulls the slot instead of erasing it, which would shift the entries under a running
// ForEachRunning. A second call for the same hook does nothing.
void Runtime::LeaveFrameHook(Component& c, FrameHook hook) {
  const size_t h = static_cast<size_t>(hook);
  if (c.m_hookSlot[h] == Component::kNoHookSlot) return;
  m_hookLists[h][c.m_hookSlot[h]] = nullptr;
  c.m_hookSlot[h] = Component::kNoHookSlot;
  m_hookListHoles = true;
}

void Runtime::LeaveAllFrameHooks(Component& c) {
  for (size_t h = 0; h < kFrameHookCount; ++h) LeaveFrameHook(c, static_cast<FrameHook>(h));
}

void Runtime::CompactFrameHookLists() {
  if (!m_hookListHoles) return;
  for (size_t h = 0; h < kFrameHookCount; ++h) {
    std::erase(m_hookLists[h], nullptr);
    // Erasing shifted the entries, and LeaveFrameHook relies on each slot number matching its
    // position.
    for (size_t i = 0; i < m_hookLists[h].size(); ++i) m_hookLists[h][i]->m_hookSlot[h] = i;
  }
  m_hookListHoles = false;
}

void Runtime::RunPendingStarts() {
  // Starts may make objects whose own starts then run in the same pass.
  for (int pass = 0; pass < 16 && !m_startQueue.empty(); ++pass) {
    // Swapped out because OnStart may queue more. What is still queued after 16 passes stays for
    // the next call, so starts that keep making objects cannot hang the frame.
    std::vector<Ref<Component>> queue;
    queue.swap(m_startQueue);
    for (const Ref<Component>& ref : queue) {
      Component* c = ref.Get();
      if (!c) continue;
      c->m_startQueued = false;
      // A component disabled before its start loses its place here; with m_startQueued cleared,
      // the next Enable queues it again.
      if (!c->m_running || c->m_started || c->m_destroying) continue;
      c->m_started = true;
      c->OnStart();
    }
  }
}

void Runtime::RunFixedStep() {
  m_time.inFixedStep = true;
  // Makes Time::DeltaTime return the fixed step inside OnPhysicsStep and the PhysicsStep hooks.
  m_time.deltaTime = m_time.fixedDeltaTime;
  m_poses.BeforeFixedStep();
  ForEachRunning(FrameHook::PhysicsStep, [](Component& c) { c.OnPhysicsStep(); });
  RunHooks(FramePhase::PhysicsStep);
  m_poses.AfterFixedStep();
  m_time.inFixedStep = false;
}

// [SECTION] Objects and components

SceneObject* Runtime::CreateObject(std::string name, SceneObject* parent) {
  // A child takes its parent's scene, so one made under a persistent object is persistent too.
  const int scene = parent ? parent->Scene() : m_scenes.m_active.buildIndex;
  auto object = std::make_unique<SceneObject>(std::move(name), scene);
  SceneObject* raw = object.get();
  raw->m_runtimeIndex = m_objects.size();
  m_objects.push_back(std::move(object));
  ++m_objectCount;
  if (parent) raw->SetParent(parent, false);
  return raw;
}

Component* Runtime::AddComponent(SceneObject& object, const TypeInfo& type) {
  Component* c = AttachComponent(object, type);
  if (c) RunCreationHooks(*c);
  return c;
}

// Runs no hooks and leaves m_created false; Enable ignores the component until RunCreationHooks
// has been called.
Component* Runtime::AttachComponent(SceneObject& object, const TypeInfo& type) {
  if (!type.createComponent) {
    LogError("runtime", "type '" + type.name + "' is not a component that can be created");
    return nullptr;
  }
  std::unique_ptr<Component> component = type.createComponent();
  Component* c = component.get();
  c->m_owner = &object;
  c->m_type = &type;
  // A new component joins every hook list and remembers its slots, so leaving a list needs no
  // search.
  for (size_t h = 0; h < kFrameHookCount; ++h) {
    c->m_hookSlot[h] = m_hookLists[h].size();
    m_hookLists[h].push_back(c);
  }
  object.m_components.push_back(std::move(component));
  return c;
}

void Runtime::RunCreationHooks(Component& c) {
  if (c.m_created) return;
  // Set before OnCreate so that a nested call cannot run it twice. OnCreate also runs on disabled
  // or inactive components; OnEnable does not.
  c.m_created = true;
  c.OnCreate();
  if (!c.m_destroying && c.m_enabled && c.m_owner->ActiveInHierarchy()) Enable(c);
}

void Runtime::Enable(Component& c) {
  if (c.m_running || c.m_destroying || !c.m_created) return;
  c.m_running = true;
  c.OnEnable();
  // OnEnable runs at each switch to running, but OnStart is queued until it has run once and not
  // again after that.
  if (!c.m_started && !c.m_startQueued) {
    c.m_startQueued = true;
    m_startQueue.emplace_back(&c);
  }
}

void Runtime::Disable(Component& c) {
  if (!c.m_running) return;
  c.m_running = false;
  c.OnDisable();
}

void Runtime::OnComponentEnabledChanged(Component& c) {
  if (c.m_enabled && c.m_owner->ActiveInHierarchy()) Enable(c);
  else Disable(c);
}

void Runtime::OnActiveChanged(SceneObject& object, bool nowActive) {
  // Components of this object first, then the children that changed with it.
  std::vector<Component*> comps;
  // Copied because OnEnable and OnDisable may add components to this object.
  for (const auto& c : object.m_components) comps.push_back(c.get());
  for (Component* c : comps) {
    if (nowActive) {
      if (c->m_enabled) Enable(*c);
    } else {
      Disable(*c);
      StopRoutinesOf(*c);  // routines end with their object's activity
    }
  }
}

void Runtime::Destroy(SceneObject* object, float delay) {
  if (!object) return;
  if (delay > 0.0f) {
    // Measured in game time, so the delay stands still at time scale 0. EndOfFrame moves due
    // entries to the destroy queue.
    m_delayedDestroys.push_back({object, m_time.gameTime + delay});
    return;
  }
  // A second request for the same object has no effect, as its reference reads null once the first
  // has freed it.
  m_destroyObjects.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
  if (component) m_destroyComponents.emplace_back(component);
}

void Runtime::DestroyImmediate(SceneObject* object) {
  if (!object || object->m_destroying) return;
  // Mark the whole subtree first so lookups during OnDisable/OnDestroy skip it.
  std::vector<SceneObject*> subtree{object};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (SceneObject* child : subtree[i]->m_children) subtree.push_back(child);
  for (SceneObject* o : subtree) o->m_destroying = true;
  // The whole subtree is disabled before the first OnDestroy, so OnDisable handlers still find the
  // other objects and components in memory.
  for (SceneObject* o : subtree)
    for (const auto& c : o->m_components) Disable(*c);
  for (SceneObject* o : subtree) {
    for (const auto& c : o->m_components) {
      c->m_destroying = true;
      StopRoutinesOf(*c);
      CancelInvoke(*c, {});
      if (c->m_created) c->OnDestroy();
    }
  }
  if (object->m_parent) {
    auto& siblings = object->m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), object));
    object->m_parent = nullptr;
  }
  // The list has parents before children, so going backwards frees children first.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) FreeObject(*it);
}

void Runtime::FreeObject(SceneObject* object) {
  for (const auto& c : object->m_components) LeaveAllFrameHooks(*c);
  object->m_children.clear();
  const size_t index = object->m_runtimeIndex;
  assert(m_objects[index].get() == object && "object table out of step");
  // The slot stays null until EndOfFrame closes the holes, which keeps the m_runtimeIndex of the
  // other objects valid.
  m_objects[index].reset();  // frees the object and its components
  --m_objectCount;
  m_objectsHaveHoles = true;
}

void Runtime::FreeComponent(Component* c) {
  // Already being destroyed, so its OnDestroy must not run a second time.
  if (c->m_destroying) return;
  Disable(*c);
  c->m_destroying = true;
  StopRoutinesOf(*c);
  CancelInvoke(*c, {});
  if (c->m_created) c->OnDestroy();
  LeaveAllFrameHooks(*c);
  auto& list = c->m_owner->m_components;
  std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Runtime::DontDestroyOnLoad(SceneObject* object) {
  if (!object) return;
  if (object->m_parent) {
    LogWarning("runtime", "survive-scene-load asked for '" + object->Name() +
                              "', which has a parent; its root object is kept instead");
    while (object->m_parent) object = object->m_parent;
  }
  // LoadPendingScene looks at roots alone, but the descendants are marked too, so a child detached
  // later still survives a load.
  std::vector<SceneObject*> subtree{object};
  for (size_t i = 0; i < subtree.size(); ++i) {
    subtree[i]->m_scene = SceneObject::kPersistentScene;
    for (SceneObject* child : subtree[i]->m_children) subtree.push_back(child);
  }
}

// [SECTION] Queries

void Runtime::CollectAll(std::vector<SceneObject*>& out) const {
  // Tree order: roots in creation order, each followed by its descendants.
  for (SceneObject* root : RootObjects()) {
    // Appends without clearing `out`. Under each root the order is level by level, and inactive
    // objects are included.
    const size_t start = out.size();
    out.push_back(root);
    for (size_t i = start; i < out.size(); ++i)
      for (SceneObject* child : out[i]->m_children) out.push_back(child);
  }
}

// Walks the whole object table on each call and returns a copy, so callers can destroy roots while
// looping over the result.
std::vector<SceneObject*> Runtime::RootObjects() const {
  std::vector<SceneObject*> roots;
  for (const auto& o : m_objects)
    if (o && !o->m_parent && !o->m_destroying) roots.push_back(o.get());
  return roots;
}

namespace {
// Active objects in level order (every root, then every root's children, and
// so on) until `visit` returns true. Roots such as the ball are reached
// without walking a tower of hundreds of pieces first.
template <typename Visit>
void VisitActiveByLevel(const std::vector<SceneObject*>& roots, Visit&& visit) {
  std::vector<SceneObject*> level = roots, next;
  while (!level.empty()) {
    next.clear();
    for (SceneObject* o : level) {
      // An inactive object hides its whole branch, as its children are not added to the next
      // level.
      if (!o->ActiveInHierarchy()) continue;
      if (visit(*o)) return;
      next.insert(next.end(), o->Children().begin(), o->Children().end());
    }
    level.swap(next);
  }
}

template <typename Match>
SceneObject* FindFirstActive(const std::vector<SceneObject*>& roots, Match&& match) {
  SceneObject* found = nullptr;
  // The assignment yields a non-null pointer, so the first match is stored and also ends the walk.
  VisitActiveByLevel(roots, [&](SceneObject& o) { return match(o) && (found = &o); });
  return found;
}
}  // namespace

SceneObject* Runtime::Find(std::string_view name) const {
  return FindFirstActive(RootObjects(), [&](const SceneObject& o) { return o.Name() == name; });
}

SceneObject* Runtime::FindWithTag(std::string_view tag) const {
  return FindFirstActive(RootObjects(), [&](const SceneObject& o) { return o.CompareTag(tag); });
}

std::vector<SceneObject*> Runtime::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  VisitActiveByLevel(RootObjects(), [&](SceneObject& o) {
    if (o.CompareTag(tag)) out.push_back(&o);
    return false;
  });
  return out;
}

// [SECTION] Contacts

// The hooks are protected; the runtime (a friend of Component) names them
// for the physics layer.
const Runtime::ContactHook<Contact> Runtime::kContactBegin = &Component::OnContactBegin;
const Runtime::ContactHook<Contact> Runtime::kContactEnd = &Component::OnContactEnd;
const Runtime::ContactHook<TriggerContact> Runtime::kTriggerEnter = &Component::OnTriggerEnter;
const Runtime::ContactHook<TriggerContact> Runtime::kTriggerExit = &Component::OnTriggerExit;

template <typename Event>
void Runtime::DeliverContact(SceneObject& target, ContactHook<Event> hook, const Event& event) {
  // A handler may destroy the target; the reference then reads null and the loop stops before
  // touching its components.
  Ref<SceneObject> keep(&target);
  for (Component* c : target.GetComponents<Component>()) {
    if (!keep) return;
    // Tests m_running but not m_started, so a contact can arrive before OnStart has run.
    if (c->m_running) (c->*hook)(event);
  }
}

// The template body is in this source file, so these two instantiations let other source files
// link to it.
template void Runtime::DeliverContact(SceneObject&, ContactHook<Contact>, const Contact&);
template void Runtime::DeliverContact(SceneObject&, ContactHook<TriggerContact>, const TriggerContact&);

// [SECTION] Delayed invocation

void Runtime::ScheduleInvoke(Component& owner, std::string operation, float delay, float repeat) {
  // Checked here because RunInvocations uses the result of its lookup without testing it.
  if (!owner.Type().operations.contains(operation)) {
    LogError("runtime", "cannot invoke '" + operation + "' on " + owner.Type().name + ": no such operation");
    return;
  }
  m_invocations.push_back({&owner, std::move(operation), m_time.gameTime + std::max(0.0f, delay), repeat});
}

// An empty operation name cancels every call of this owner; the destroy paths use that.
void Runtime::CancelInvoke(const Component& owner, std::string_view operation) {
  for (Invocation& inv : m_invocations)
    if (inv.owner.Get() == &owner && (operation.empty() || inv.operation == operation)) inv.cancelled = true;
}

bool Runtime::IsInvoking(const Component& owner, std::string_view operation) const {
  return std::any_of(m_invocations.begin(), m_invocations.end(), [&](const Invocation& inv) {
    return !inv.cancelled && inv.owner.Get() == &owner && (operation.empty() || inv.operation == operation);
  });
}

void Runtime::RunInvocations() {
  // The count is fixed first, so a call scheduled by an operation waits for the next frame even
  // with a delay of 0.
  const size_t count = m_invocations.size();
  for (size_t i = 0; i < count; ++i) {
    Invocation& inv = m_invocations[i];
    if (inv.cancelled || inv.due > m_time.gameTime + kTimeEpsilon) continue;
    Component* c = inv.owner.Get();
    if (!c || c->m_destroying) {
      inv.cancelled = true;
      continue;
    }
    const auto& op = c->Type().operations.find(inv.operation)->second;
    // Counted from the due time, so lateness does not add up: due at 1.0 with a repeat of 0.5 and
    // run at 1.2, the next call is due at 1.5. One that fell far behind catches up by one call per
    // frame.
    if (inv.repeat > 0.0f) inv.due += inv.repeat;
    else inv.cancelled = true;
    op(c);  // may schedule more invocations: `inv` is not used after this
  }
  std::erase_if(m_invocations, [](const Invocation& inv) { return inv.cancelled; });
}

// [SECTION] Routines

RoutineId Runtime::StartRoutine(Component& owner, Routine routine) {
  // An inactive owner is refused because routines are stopped when their object becomes inactive,
  // and this one would miss that moment.
  if (!routine.Valid() || owner.m_destroying || !owner.Owner().ActiveInHierarchy()) {
    if (routine.Valid())
      LogWarning("runtime", "routine not started: " + owner.Type().name + " on '" + owner.Owner().Name() +
                                "' is inactive or being destroyed");
    return 0;
  }
  auto running = std::make_unique<RunningRoutine>();
  running->id = ++m_nextRoutineId;
  running->owner = &owner;
  running->top = std::move(routine);
  // Must be linked before the first resume, since the awaiters store their wait through this
  // pointer.
  running->top.GetHandle().promise().record = &running->record;
  running->record.resume = running->top.GetHandle();
  RunningRoutine* raw = running.get();
  m_routines.push_back(std::move(running));
  // Runs to the first wait, or to the end if there is none; a finished routine stays listed until
  // RunRoutines erases it.
  ResumeRoutine(*raw);
  return raw->id;
}

void Runtime::ResumeRoutine(RunningRoutine& r) {
  // Cleared before resuming, because the routine writes its next wait into the same record when it
  // suspends.
  r.record.wait = {};
  r.record.resume.resume();
}

void Runtime::StopRoutine(RoutineId id) {
  for (auto& r : m_routines)
    if (r->id == id) r->stopped = true;
}

// Marks without destroying the coroutine, since a routine may destroy its own object while it is
// still executing.
void Runtime::StopRoutinesOf(const Component& owner) {
  for (auto& r : m_routines)
    if (r->owner.Get() == &owner) r->stopped = true;
}

namespace {
bool WaitIsOver(const RoutineWait& w, const TimeState& t) {
  // A routine that suspends in frame 7 is resumed in frame 8 at the earliest, even for
  // WaitSeconds(0).
  if (w.suspendedFrame >= t.frameCount) return false;  // never twice in the frame it waited in
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameSeconds: return t.gameTime + 1e-7 >= w.until;
    case RoutineWait::Kind::RealSeconds: return t.realTime + 1e-7 >= w.until;
    case RoutineWait::Kind::Until: return w.condition();
  }
  return true;
}
}  // namespace

void Runtime::RunRoutines() {
  // Routines started during this pass are appended; they already ran to
  // their first wait and are not resumed again this frame.
  const size_t count = m_routines.size();
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine* r = m_routines[i].get();
    if (r->stopped || r->top.Done()) continue;
    Component* owner = r->owner.Get();
    if (!owner || owner->m_destroying) {
      r->stopped = true;
      continue;
    }
    if (WaitIsOver(r->record.wait, m_time)) ResumeRoutine(*r);
  }
  // Coroutine frames and their locals are destroyed here, when the loop has ended and none of its
  // routines is executing.
  std::erase_if(m_routines, [](const std::unique_ptr<RunningRoutine>& r) { return r->stopped || r->top.Done(); });
}

void RoutineAwaiter::await_suspend(Routine::Handle h) {
  RoutineRecord* record = h.promise().record;
  assert(record && "a routine awaited outside StartRoutine; start it on a component");
  const TimeState& t = Runtime::Current().Time();
  m_wait.suspendedFrame = t.frameCount;
  // The wait arrives as a length and becomes a target time: WaitSeconds(0.5f) reached at game time
  // 12 ends at 12.5.
  if (m_wait.kind == RoutineWait::Kind::GameSeconds) m_wait.until += t.gameTime;
  if (m_wait.kind == RoutineWait::Kind::RealSeconds) m_wait.until += t.realTime;
  record->wait = std::move(m_wait);
  // May be a nested routine, so the scheduler resumes the innermost one directly; its end passes
  // control back to its parent.
  record->resume = h;
}

// [SECTION] End of frame

void Runtime::EndOfFrame() {
  for (DelayedDestroy& d : m_delayedDestroys) {
    if (d.due <= m_time.gameTime + kTimeEpsilon) {
      if (SceneObject* o = d.object.Get()) m_destroyObjects.emplace_back(o);
      d.object = nullptr;
    }
  }
  // Also drops entries whose object was destroyed by other means before the delay ran out.
  std::erase_if(m_delayedDestroys, [](const DelayedDestroy& d) { return !d.object; });
  FlushDestroyQueue();
  if (m_scenes.HasPendingLoad()) LoadPendingScene();
  // Slots may move now because the frame's ForEachRunning passes are over.
  CompactFrameHookLists();
  if (m_objectsHaveHoles) {
    std::erase(m_objects, nullptr);
    for (size_t i = 0; i < m_objects.size(); ++i) m_objects[i]->m_runtimeIndex = i;
    m_objectsHaveHoles = false;
  }
}

void Runtime::FlushDestroyQueue() {
  // OnDestroy handlers may destroy more; keep going until nothing is asked.
  while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
    // Swapped out since handlers may queue more while this batch runs; the outer loop picks those
    // up.
    std::vector<Ref<Component>> comps;
    comps.swap(m_destroyComponents);
    for (const Ref<Component>& c : comps)
      if (Component* p = c.Get()) FreeComponent(p);
    std::vector<Ref<SceneObject>> objects;
    objects.swap(m_destroyObjects);
    for (const Ref<SceneObject>& o : objects)
      if (SceneObject* p = o.Get()) DestroyImmediate(p);
  }
}

void Runtime::LoadPendingScene() {
  const int index = m_scenes.m_pending;
  // Cleared before the build, so a load requested while the new scene is built stays pending for
  // the next frame.
  m_scenes.m_pending = -1;
  for (SceneObject* root : RootObjects())
    if (root->Scene() != SceneObject::kPersistentScene) DestroyImmediate(root);
  // Set before the build, because CreateObject gives new root objects the active scene's index.
  m_scenes.m_active = {m_scenes.m_entries[static_cast<size_t>(index)].name, index};
  LogInfo("scenes", "loaded scene " + m_scenes.m_active.name);
  m_scenes.m_entries[static_cast<size_t>(index)].build();
  m_scenes.sceneLoaded.Raise(m_scenes.m_active);
  // Carries out the destroys that the build and the sceneLoaded listeners asked for, so those
  // objects do not last into the next frame.
  FlushDestroyQueue();
}

// [SECTION] Time

float Time::DeltaTime() { return Runtime::Current().Time().deltaTime; }
float Time::RealDeltaTime() { return Runtime::Current().Time().realDeltaTime; }
float Time::FixedDeltaTime() { return Runtime::Current().Time().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  assert(seconds > 0.0f && "the fixed step must be positive");
  Runtime::Current().Time().fixedDeltaTime = seconds;
}
float TimeState::StepShare() const {
  const double share = (gameTime - fixedStepTime) / static_cast<double>(fixedDeltaTime);
  return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

double Time::GameTime() { return Runtime::Current().Time().gameTime; }
double Time::RealTime() { return Runtime::Current().Time().realTime; }
float Time::TimeScale() { return Runtime::Current().Time().timeScale; }
// Takes effect when the next Step computes deltaTime. At 0 game time stops, while real time goes
// on.
void Time::SetTimeScale(float scale) {
  assert(scale >= 0.0f && "time scale cannot be negative");
  Runtime::Current().Time().timeScale = scale;
}
uint64_t Time::FrameCount() { return Runtime::Current().Time().frameCount; }

}  // namespace engine
