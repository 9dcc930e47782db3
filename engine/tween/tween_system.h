#pragma once
// Owns and runs every tween. One per process: it attaches itself to the
// current runtime as an after-update hook when the first tween is made, and
// drops every tween when that runtime goes away (its objects are gone too),
// so it works across scene loads and across the runtimes tests make.
//
// Tweens run in the order they were made: of two tweens writing the same
// property in a frame, the one made later has the last word.
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class TweenSystem {
 public:
  static TweenSystem& Get();
  ~TweenSystem();

  // Takes ownership and schedules the tween from the next frame on.
  template <typename T>
  T& Add(std::unique_ptr<T> tween) {
    T& ref = *tween;
    AddTween(std::move(tween));
    return ref;
  }
  // Hands a scheduled tween over to a sequence that will run it.
  std::unique_ptr<Tween> Adopt(Tween& tween);

  // Runs one frame: the runtime's after-update hook.
  void Update();
  // Drops every tween without callbacks and detaches from the runtime.
  void Reset();

  Tween* Find(TweenId id) const;
  size_t Count() const;  // tweens run directly (sequence members not counted)
  template <typename Fn>
  int ForEachWithTag(std::string_view tag, Fn&& fn);
  template <typename Fn>
  void ForEachTween(Fn&& fn) {
    for (const auto& t : m_tweens)
      if (t) fn(*t);
  }

  // Tween identity, for Tween's constructor and destructor only.
  TweenId Register(Tween& tween);
  void Unregister(TweenId id);

 private:
  TweenSystem() = default;
  struct HookToken;
  void AddTween(std::unique_ptr<Tween> tween);
  void EnsureHooked();
  void DropAll();
  void UpdateOne(Tween& tween);

  std::unordered_map<TweenId, Tween*> m_live;  // declared first: tweens unregister as they are freed
  std::vector<std::unique_ptr<Tween>> m_tweens;
  TweenId m_nextId = 0;
  std::weak_ptr<HookToken> m_hookToken;
  uint64_t m_hookId = 0;
  bool m_updating = false;
};

template <typename Fn>
int TweenSystem::ForEachWithTag(std::string_view tag, Fn&& fn) {
  int count = 0;
  for (const auto& t : m_tweens) {
    if (t && !t->HasEnded() && t->Tag() == tag) {
      fn(*t);
      ++count;
    }
  }
  return count;
}

}  // namespace engine
