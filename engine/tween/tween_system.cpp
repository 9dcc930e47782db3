#include "engine/tween/tween_system.h"

#include <cassert>

#include "engine/runtime/runtime.h"

namespace engine {

// Lives inside the runtime's hook: when the runtime frees its hooks (it is
// being destroyed, or Reset removed the hook) the token dies and takes the
// tweens with it, since their targets belonged to that runtime.
struct TweenSystem::HookToken {
  ~HookToken() { TweenSystem::Get().DropAll(); }
};

TweenSystem& TweenSystem::Get() {
  static TweenSystem system;
  return system;
}

TweenSystem::~TweenSystem() { m_tweens.clear(); }

TweenId TweenSystem::Register(Tween& tween) {
  const TweenId id = ++m_nextId;
  m_live[id] = &tween;
  return id;
}

void TweenSystem::Unregister(TweenId id) { m_live.erase(id); }

void TweenSystem::AddTween(std::unique_ptr<Tween> tween) {
  EnsureHooked();
  m_tweens.push_back(std::move(tween));
}

void TweenSystem::EnsureHooked() {
  if (!m_hookToken.expired()) return;
  assert(Runtime::Exists() && "tween made with no Runtime; create the runtime first");
  auto token = std::make_shared<HookToken>();
  m_hookToken = token;
  m_hookId = Runtime::Current().AddHook(FramePhase::AfterUpdate, [token] { TweenSystem::Get().Update(); });
}

std::unique_ptr<Tween> TweenSystem::Adopt(Tween& tween) {
  for (auto& slot : m_tweens) {
    if (slot.get() != &tween) continue;
    assert(!tween.HasStarted() && "a tween that has already run cannot join a sequence; append it where it is made");
    std::unique_ptr<Tween> owned = std::move(slot);  // the empty slot is swept after the next update
    owned->m_adopted = true;
    return owned;
  }
  assert(false && "tween is not scheduled: already in a sequence, ended, or made outside Tweens::");
  return nullptr;
}

void TweenSystem::Update() {
  assert(!m_updating && "tween update re-entered");
  m_updating = true;
  // Tweens made by callbacks during this update wait for the next frame.
  const size_t count = m_tweens.size();
  for (size_t i = 0; i < count; ++i)
    if (Tween* t = m_tweens[i].get()) UpdateOne(*t);
  m_updating = false;
  std::erase_if(m_tweens, [](const std::unique_ptr<Tween>& t) { return !t || t->HasEnded(); });
}

void TweenSystem::UpdateOne(Tween& tween) {
  if (tween.HasEnded() || tween.IsPaused()) return;
  if (!tween.TargetAlive()) {
    tween.Kill();
    return;
  }
  const TimeState& time = Runtime::Current().Time();
  tween.m_position += tween.IsRealTime() ? time.realDeltaTime : time.deltaTime;
  tween.Render(tween.m_position);
  if (tween.m_position >= tween.Length()) tween.Complete();
}

void TweenSystem::Reset() {
  assert(!m_updating && "Tweens::Reset from inside a tween callback");
  if (auto token = m_hookToken.lock()) {
    token.reset();
    if (Runtime::Exists()) Runtime::Current().RemoveHook(m_hookId);
  }
  DropAll();
}

void TweenSystem::DropAll() {
  if (m_updating) {
    for (auto& t : m_tweens)
      if (t) t->Kill();
    return;
  }
  std::vector<std::unique_ptr<Tween>> doomed;
  doomed.swap(m_tweens);  // freeing runs callbacks' destructors, which may touch the system
}

Tween* TweenSystem::Find(TweenId id) const {
  const auto it = m_live.find(id);
  return it == m_live.end() || it->second->HasEnded() ? nullptr : it->second;
}

size_t TweenSystem::Count() const {
  size_t n = 0;
  for (const auto& t : m_tweens) n += t && !t->HasEnded() ? 1 : 0;
  return n;
}

}  // namespace engine
