/*
 * Passes a component's timers, routines and enable changes on to the current Runtime, which does
 * the work; the component itself keeps only its flags and owner.
 */
#include "engine/runtime/component.h"

#include "engine/runtime/runtime.h"

namespace engine {

Component::~Component() = default;

// A component that does not override a frame hook never needs it again.
void Component::OnUpdate() { Runtime::Current().LeaveFrameHook(*this, FrameHook::Update); }
void Component::OnLateUpdate() { Runtime::Current().LeaveFrameHook(*this, FrameHook::LateUpdate); }
void Component::OnPhysicsStep() { Runtime::Current().LeaveFrameHook(*this, FrameHook::PhysicsStep); }

Transform& Component::GetTransform() const { return m_owner->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  // Before creation or during destruction only the flag changes, and the runtime is not told.
  if (m_created && !m_destroying) Runtime::Current().OnComponentEnabledChanged(*this);
}

// Needs the owner, so it must not be called before one is set, unless the component is disabled.
bool Component::IsActiveAndEnabled() const { return m_enabled && m_owner->ActiveInHierarchy(); }

void Component::Invoke(std::string_view operation, float delay, float repeat) {
  // Copies the name, since the caller's view may be gone when the delay ends.
  Runtime::Current().ScheduleInvoke(*this, std::string(operation), delay, repeat);
}

void Component::CancelInvoke(std::string_view operation) { Runtime::Current().CancelInvoke(*this, operation); }

bool Component::IsInvoking(std::string_view operation) const { return Runtime::Current().IsInvoking(*this, operation); }

RoutineId Component::StartRoutine(Routine routine) {
  return Runtime::Current().StartRoutine(*this, std::move(routine));
}

// Only the id is passed, not this component.
void Component::StopRoutine(RoutineId id) { Runtime::Current().StopRoutine(id); }

void Component::StopAllRoutines() { Runtime::Current().StopRoutinesOf(*this); }

}  // namespace engine
