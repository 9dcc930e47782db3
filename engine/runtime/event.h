#pragma once
// Class-level events: one per class, shared by all instances, e.g.
//   static inline engine::Event<int> OnPieceDestroyed;
// Handlers run synchronously in subscription order. A handler may subscribe,
// unsubscribe (itself or others) or destroy objects while the event is being
// raised: removed handlers are skipped, handlers added during a raise wait
// for the next one, and a component owner that is gone is skipped and dropped.
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/runtime/object.h"

namespace engine {

using SubscriptionId = uint64_t;

template <typename... Args>
class Event {
 public:
  SubscriptionId Subscribe(std::function<void(Args...)> fn) { return Add(std::move(fn), {}, {}, {}); }

  // Subscribes owner->method; the same pair unsubscribes it again.
  template <typename C>
  SubscriptionId Subscribe(C* owner, void (C::*method)(Args...)) {
    ObjectId ownerId;
    if constexpr (std::is_base_of_v<Object, C>) ownerId = static_cast<Object*>(owner)->Id();
    return Add([owner, method](Args... args) { (owner->*method)(args...); }, owner, KeyOf(method), ownerId);
  }

  void Unsubscribe(SubscriptionId id) {
    for (Handler& h : m_handlers)
      if (h.id == id) h.removed = true;
    Compact();
  }

  // Removes the most recent subscription of owner->method, as removing one
  // delegate from a multicast list does.
  template <typename C>
  void Unsubscribe(C* owner, void (C::*method)(Args...)) {
    const MethodKey key = KeyOf(method);
    for (auto it = m_handlers.rbegin(); it != m_handlers.rend(); ++it) {
      if (!it->removed && it->owner == owner && it->method == key) {
        it->removed = true;
        break;
      }
    }
    Compact();
  }

  void Raise(Args... args) {
    ++m_raising;
    const size_t count = m_handlers.size();
    for (size_t i = 0; i < count; ++i) {
      if (m_handlers[i].removed) continue;
      if (m_handlers[i].ownerId.index != 0 && !ObjectTable::IsAlive(m_handlers[i].ownerId)) {
        m_handlers[i].removed = true;
        continue;
      }
      auto fn = m_handlers[i].fn;  // the list may grow while it runs
      fn(args...);
    }
    --m_raising;
    Compact();
  }

  size_t SubscriberCount() const {
    size_t n = 0;
    for (const Handler& h : m_handlers) n += h.removed ? 0 : 1;
    return n;
  }
  void Clear() {
    for (Handler& h : m_handlers) h.removed = true;
    Compact();
  }

 private:
  using MethodKey = std::array<std::byte, 16>;
  struct Handler {
    SubscriptionId id;
    std::function<void(Args...)> fn;
    const void* owner;
    MethodKey method;
    ObjectId ownerId;
    bool removed = false;
  };

  template <typename M>
  static MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  SubscriptionId Add(std::function<void(Args...)> fn, const void* owner, MethodKey method, ObjectId ownerId) {
    const SubscriptionId id = ++m_nextId;
    m_handlers.push_back({id, std::move(fn), owner, method, ownerId});
    return id;
  }

  void Compact() {
    if (m_raising > 0) return;
    std::erase_if(m_handlers, [](const Handler& h) { return h.removed; });
  }

  std::vector<Handler> m_handlers;
  SubscriptionId m_nextId = 0;
  int m_raising = 0;
};

}  // namespace engine
