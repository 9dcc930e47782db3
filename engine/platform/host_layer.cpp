/*
 * Holds what a host sends until the engine collects it, and keeps the process-wide pointer to the
 * installed host. Posting and draining meet in one deque under one mutex, so a host thread may
 * post while the main thread drains. The host pointer lies outside that lock and owns nothing.
 */
#include "engine/platform/host_layer.h"

#include "engine/runtime/log.h"

namespace engine {

namespace {
HostLayer* g_currentHost = nullptr;
}

bool HostMessageQueue::Post(std::string method, std::string argument) {
  if (argument.size() > kMaxArgumentBytes) {
    LogWarning("host", "message '" + method + "' refused: argument of " + std::to_string(argument.size()) +
                           " bytes is over the limit of " + std::to_string(kMaxArgumentBytes));
    return false;
  }
  std::lock_guard lock(m_mutex);
  // The 4096th waiting message is still accepted and the next one refused; the count falls again
  // only when TakeAll empties the queue.
  if (m_messages.size() >= kMaxPendingMessages) {
    LogWarning("host", "message '" + method + "' refused: " + std::to_string(m_messages.size()) +
                           " messages are already waiting");
    return false;
  }
  m_messages.push_back({std::move(method), std::move(argument)});
  return true;
}

std::vector<HostMessage> HostMessageQueue::TakeAll() {
  std::lock_guard lock(m_mutex);
  std::vector<HostMessage> out(std::make_move_iterator(m_messages.begin()), std::make_move_iterator(m_messages.end()));
  // Moving the strings out leaves emptied messages behind, so the deque must be cleared under the
  // same lock.
  m_messages.clear();
  return out;
}

size_t HostMessageQueue::Size() const {
  std::lock_guard lock(m_mutex);
  return m_messages.size();
}

HostLayer* CurrentHost() { return g_currentHost; }
void SetCurrentHost(HostLayer* host) { g_currentHost = host; }

std::string_view ToString(HostCallResult result) {
  switch (result) {
    case HostCallResult::Done: return "done";
    case HostCallResult::NoHost: return "no host layer";
    case HostCallResult::NoSuchMethod: return "no such method";
    case HostCallResult::Failed: return "failed";
  }
  return "unknown";
}

}  // namespace engine
