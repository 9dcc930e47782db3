#pragma once
// The host platform layer the app runs inside: on a phone the publisher's
// native layer, on a desktop a simulation of it, in tests a script.
//
// Out: Call(name, parameter) performs one named operation with one text
// parameter and returns nothing but whether it could be performed.
// In: the host's answers and events arrive as (method, argument) messages.
// Hosts may post them from any thread; the receiving component drains them
// on the main thread once per frame, oldest first.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HostCallResult {
  Done,          // the host performed the call (what it does with it is its own business)
  NoHost,        // no host layer is installed
  NoSuchMethod,  // the host has no operation of that name
  Failed,        // the operation was found and failed while it ran
};

struct HostMessage {
  std::string method;
  std::string argument;
  friend bool operator==(const HostMessage&, const HostMessage&) = default;
};

// A bounded, thread-safe first-in first-out list of host messages. The host
// is outside input: a flood or an oversized argument is refused with a log
// line rather than held.
class HostMessageQueue {
 public:
  // A Base64 picture of the largest accepted size stays well below this.
  static constexpr size_t kMaxArgumentBytes = 64u << 20;
  static constexpr size_t kMaxPendingMessages = 4096;

  // False (and a log line) when the message is refused.
  bool Post(std::string method, std::string argument);
  std::vector<HostMessage> TakeAll();
  size_t Size() const;

 private:
  mutable std::mutex m_mutex;
  std::deque<HostMessage> m_messages;
};

class HostLayer {
 public:
  virtual ~HostLayer() = default;

  virtual HostCallResult Call(std::string_view name, std::string_view parameter) = 0;

  // The device's language as a locale name ("zh_CN", "en_US.UTF-8", "zh").
  virtual std::string DeviceLanguage() = 0;

  HostMessageQueue& Messages() { return *m_messages; }
  // For threads that may outlive the host (a reader blocked on standard input).
  std::shared_ptr<HostMessageQueue> SharedMessages() { return m_messages; }

 private:
  std::shared_ptr<HostMessageQueue> m_messages = std::make_shared<HostMessageQueue>();
};

// The installed host, or null. The app installs one at start-up; tests
// install a scripted one with ScopedHost.
HostLayer* CurrentHost();
void SetCurrentHost(HostLayer* host);

// Installs a host for its lifetime and puts the previous one back after.
class ScopedHost {
 public:
  explicit ScopedHost(HostLayer& host) : m_previous(CurrentHost()) { SetCurrentHost(&host); }
  ~ScopedHost() { SetCurrentHost(m_previous); }
  ScopedHost(const ScopedHost&) = delete;
  ScopedHost& operator=(const ScopedHost&) = delete;

 private:
  HostLayer* m_previous;
};

std::string_view ToString(HostCallResult result);

}  // namespace engine
