/*
 * Builds the ready-made tweens and controls running ones. Each transform or value factory pairs a
 * getter with a setter and hands the resulting PropertyTween to the tween system, which owns it;
 * the caller gets a reference for chaining settings. The tag and id controls set flags on the
 * system's tweens and leave the freeing to its update.
 */
#include "engine/tween/tweens.h"

#include <memory>

namespace engine {
namespace {

// Each getter and setter is called only while the target lives, so they may hold the raw pointer.
template <typename T, typename Get, typename Set>
PropertyTween<T>& TransformTween(Ref<SceneObject> target, T to, float seconds, Get get, Set set) {
  SceneObject* object = target.Get();
  if (!object) return Tweens::Ended(to, seconds);  // usually destroyed earlier in the frame
  // The lambdas fetch the transform on each call and hold no reference to it. Passing `target`
  // along is what ties the tween to the object's life and keeps the raw pointer valid when they
  // run.
  return Tweens::To<T>(
      target, [object, get] { return get(object->GetTransform()); },
      [object, set](const T& v) { set(object->GetTransform(), v); }, to, seconds);
}

}  // namespace

// `to` is a destination, not an offset. The start is read once, at the first render after any
// delay, and kept for later loops, so a restarting loop jumps back to that same point.
PropertyTween<Vec3>& Tweens::Move(Ref<SceneObject> target, Vec3 to, float seconds) {
  return TransformTween(
      target, to, seconds, [](Transform& t) { return t.Position(); },
      [](Transform& t, const Vec3& v) { t.SetPosition(v); });
}

PropertyTween<Vec3>& Tweens::LocalMove(Ref<SceneObject> target, Vec3 to, float seconds) {
  return TransformTween(
      target, to, seconds, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, const Vec3& v) { t.SetLocalPosition(v); });
}

PropertyTween<float>& Tweens::LocalMoveX(Ref<SceneObject> target, float to, float seconds) {
  return TransformTween(
      target, to, seconds, [](Transform& t) { return t.LocalPosition().x; },
      [](Transform& t, const float& x) {
        // Rereads the whole position and replaces one axis, so a LocalMoveY running on the same
        // object keeps its effect.
        Vec3 p = t.LocalPosition();
        p.x = x;
        t.SetLocalPosition(p);
      });
}

PropertyTween<float>& Tweens::LocalMoveY(Ref<SceneObject> target, float to, float seconds) {
  return TransformTween(
      target, to, seconds, [](Transform& t) { return t.LocalPosition().y; },
      [](Transform& t, const float& y) {
        Vec3 p = t.LocalPosition();
        p.y = y;
        t.SetLocalPosition(p);
      });
}

PropertyTween<Vec3>& Tweens::Scale(Ref<SceneObject> target, Vec3 to, float seconds) {
  return TransformTween(
      target, to, seconds, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, const Vec3& v) { t.SetLocalScale(v); });
}

PropertyTween<Vec3>& Tweens::Scale(Ref<SceneObject> target, float uniform, float seconds) {
  return Scale(target, Vec3(uniform), seconds);
}

// The goal becomes a quaternion before the tween starts, so whole turns are lost: from no
// rotation, 270 degrees about one axis travels 90 the other way, and 360 does not move. RotateBy
// keeps the full angle.
PropertyTween<Quat>& Tweens::Rotate(Ref<SceneObject> target, Vec3 eulerDegrees, float seconds) {
  return TransformTween(
      target, QuatFromEuler(eulerDegrees), seconds, [](Transform& t) { return t.Rotation(); },
      [](Transform& t, const Quat& q) { t.SetRotation(q); });
}

PropertyTween<Quat>& Tweens::LocalRotate(Ref<SceneObject> target, Vec3 eulerDegrees, float seconds) {
  return TransformTween(
      target, QuatFromEuler(eulerDegrees), seconds, [](Transform& t) { return t.LocalRotation(); },
      [](Transform& t, const Quat& q) { t.SetLocalRotation(q); });
}

PropertyTween<float>& Tweens::RotateBy(Ref<SceneObject> target, Vec3 eulerDegrees, float seconds) {
  SceneObject* object = target.Get();
  if (!object) return Ended(1.0f, seconds);
  // The rotation it started from, read when the tween begins (after any delay).
  auto start = std::make_shared<Quat>(object->GetTransform().Rotation());
  // The getter has a side effect: OnBegin calls it once, and it stores the starting rotation in
  // the Quat shared with the setter. If From() is set on the result the getter is skipped, and the
  // rotation read at creation is used.
  auto& tween = To<float>(
      target,
      [object, start] {
        *start = object->GetTransform().Rotation();
        return 0.0f;
      },
      [object, start, eulerDegrees](const float& progress) {
        // Rebuilt from the stored start each frame, so no error accumulates. Scaling the degrees
        // before the conversion preserves full turns: -1980 at progress 0.5 is -990, or two and
        // three quarter turns.
        object->GetTransform().SetRotation(QuatFromEuler(eulerDegrees * progress) * *start);
      },
      1.0f, seconds);
  return tween;
}

PropertyTween<float>& Tweens::Value(float from, float to, float seconds, std::function<void(float)> onValue,
                                    Ref<Object> link) {
  auto& tween = To<float>(
      link, [from] { return from; }, [fn = std::move(onValue)](const float& v) { fn(v); }, to, seconds);
  // Fixing the start means the getter above is never called. `onValue` must hold a function, since
  // calling an empty std::function throws.
  return tween.From(from);
}

// Interpolates in double and rounds: 0 to 10 at eased progress 0.25 gives 2.5, reported as 3.
// `onValue` runs at every render, even when the whole number has not changed.
PropertyTween<int>& Tweens::Counter(int from, int to, float seconds, std::function<void(int)> onValue,
                                    Ref<Object> link) {
  auto& tween = To<int>(
      link, [from] { return from; }, [fn = std::move(onValue)](const int& v) { fn(v); }, to, seconds);
  return tween.From(from);
}

// Fill the sequence before the system's next update: left empty and without a delay, it completes
// there.
engine::Sequence& Tweens::Sequence() { return TweenSystem::Get().Add(std::make_unique<engine::Sequence>()); }

int Tweens::Pause(std::string_view tag) {
  return TweenSystem::Get().ForEachWithTag(tag, [](Tween& t) { t.Pause(); });
}
int Tweens::Resume(std::string_view tag) {
  return TweenSystem::Get().ForEachWithTag(tag, [](Tween& t) { t.Resume(); });
}
// Only marks the tweens as ended, so it can be called from a tween callback; a second call with
// the same tag does not count them again.
int Tweens::Kill(std::string_view tag) {
  return TweenSystem::Get().ForEachWithTag(tag, [](Tween& t) { t.Kill(); });
}

// False for an id that is unknown or already ended. Ids come from a rising counter, so an old one
// does not reach a newer tween.
bool Tweens::Kill(TweenId id) {
  Tween* tween = Find(id);
  if (tween) tween->Kill();
  return tween != nullptr;
}

// Stopping a sequence stops its members too, since nothing else renders them. Unlike Reset, this
// may run inside a tween callback and keeps the runtime hook.
void Tweens::KillAll() {
  TweenSystem::Get().ForEachTween([](Tween& t) { t.Kill(); });
}

}  // namespace engine
