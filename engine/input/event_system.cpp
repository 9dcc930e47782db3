/*
 * Keeps the enabled event systems in one process-wide list and answers pointer questions through
 * one query shared by them all.
 */
#include "engine/input/event_system.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/type_info.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(EventSystem)

namespace {

// Kept in the order they were enabled, so Current() is the oldest one.
std::vector<EventSystem*>& Running() {
  static std::vector<EventSystem*> running;
  return running;
}

EventSystem::PointerOverQuery& Query() {
  static EventSystem::PointerOverQuery query;
  return query;
}

}  // namespace

EventSystem* EventSystem::Current() { return Running().empty() ? nullptr : Running().front(); }

void EventSystem::SetPointerOverQuery(PointerOverQuery query) { Query() = std::move(query); }

// An empty query is tested first, because calling an empty std::function throws.
bool EventSystem::IsPointerOverInterface(int fingerId) const { return Query() && Query()(fingerId); }

void EventSystem::OnEnable() { Running().push_back(this); }

// The rest keep their order: with A, B and C enabled, disabling A makes B current, and A goes to
// the back when enabled again.
void EventSystem::OnDisable() { std::erase(Running(), this); }

}  // namespace engine
