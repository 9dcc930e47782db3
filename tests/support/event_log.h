#pragma once
// Records the raises of a class-level event for a test, and unsubscribes
// when it goes, so the next test starts with no stray subscriber.
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/runtime/event.h"

namespace testsupport {

// Records every raise of a class-level event while it lives.
template <typename... Args>
class EventLog {
 public:
  using Entry = std::tuple<std::decay_t<Args>...>;
  explicit EventLog(engine::Event<Args...>& event)
      : m_event(event), m_id(event.Subscribe([this](Args... args) { entries.emplace_back(args...); })) {}
  ~EventLog() { m_event.Unsubscribe(m_id); }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  size_t Count() const { return entries.size(); }
  std::vector<Entry> entries;

 private:
  engine::Event<Args...>& m_event;
  engine::SubscriptionId m_id;
};

}  // namespace testsupport
