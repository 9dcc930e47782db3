#pragma once
// A tween of one value reached through a getter and a setter: a position,
// a scale, a colour, a counter. The start value is read when the tween
// starts (after its delay), unless From() fixed it beforehand.
#include <cmath>
#include <functional>

#include "engine/runtime/math.h"
#include "engine/runtime/object.h"
#include "engine/tween/tween.h"

namespace engine {

inline float TweenLerp(float a, float b, float p) { return a + (b - a) * p; }
inline Vec2 TweenLerp(const Vec2& a, const Vec2& b, float p) { return a + (b - a) * p; }
inline Vec3 TweenLerp(const Vec3& a, const Vec3& b, float p) { return a + (b - a) * p; }
inline Quat TweenLerp(const Quat& a, const Quat& b, float p) { return glm::slerp(a, b, p); }
inline int TweenLerp(int a, int b, float p) {
  return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * p));
}
inline Color TweenLerp(const Color& a, const Color& b, float p) {
  return {TweenLerp(a.r, b.r, p), TweenLerp(a.g, b.g, p), TweenLerp(a.b, b.b, p), TweenLerp(a.a, b.a, p)};
}

template <typename T>
class PropertyTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  // `target` is the object whose lifetime bounds the tween (no target: none).
  // The getter and setter are only called while the target is alive.
  PropertyTween(Ref<Object> target, Getter get, Setter set, T to, float duration)
      : Tween(duration),
        m_target(target.Id()),
        m_hasTarget(static_cast<bool>(target)),
        m_get(std::move(get)),
        m_set(std::move(set)),
        m_to(to) {}

  // Starts from this value instead of the one read at the start.
  PropertyTween& From(T from) {
    m_from = from;
    m_hasFrom = true;
    return *this;
  }
  const T& To() const { return m_to; }

 protected:
  void OnBegin() override {
    if (!m_hasFrom) m_from = m_get();
  }
  void RenderLoop(int, float progress, bool) override { m_set(TweenLerp(m_from, m_to, progress)); }
  bool TargetAlive() const override { return !m_hasTarget || ObjectTable::IsAlive(m_target); }

 private:
  ObjectId m_target;
  bool m_hasTarget;
  Getter m_get;
  Setter m_set;
  T m_from{};
  T m_to;
  bool m_hasFrom = false;
};

}  // namespace engine
