#pragma once
// Making and controlling tweens.
//
//   Tweens::Scale(button, Vec3(1.15f), 0.25f)
//       .SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetRealTime(true).SetTag("pulse");
//   Tweens::Pause("pulse");
//
// Every tween runs from the frame after it is made, once per frame after the
// components' updates, in the order the tweens were made. A tween follows
// game time (the time scale; 0 freezes it) unless SetRealTime(true). Tweens
// that name no easing use kDefaultEase (OutQuad). A tween whose target is
// destroyed ends without callbacks.
#include <functional>
#include <string_view>

#include "engine/runtime/math.h"
#include "engine/runtime/object.h"
#include "engine/runtime/scene_object.h"
#include "engine/tween/property_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"

namespace engine {

namespace ui {
class RectTransform;
class Image;
class Text;
class CanvasGroup;
class Slider;
}  // namespace ui

class Tweens {
 public:
  // Scene object transforms.
  static PropertyTween<Vec3>& Move(Ref<SceneObject> target, Vec3 to, float seconds);
  static PropertyTween<Vec3>& LocalMove(Ref<SceneObject> target, Vec3 to, float seconds);
  static PropertyTween<float>& LocalMoveX(Ref<SceneObject> target, float to, float seconds);
  static PropertyTween<float>& LocalMoveY(Ref<SceneObject> target, float to, float seconds);
  static PropertyTween<Vec3>& Scale(Ref<SceneObject> target, Vec3 to, float seconds);
  static PropertyTween<Vec3>& Scale(Ref<SceneObject> target, float uniform, float seconds);
  // Turns the shortest way to the rotation given as Euler degrees.
  static PropertyTween<Quat>& Rotate(Ref<SceneObject> target, Vec3 eulerDegrees, float seconds);
  static PropertyTween<Quat>& LocalRotate(Ref<SceneObject> target, Vec3 eulerDegrees, float seconds);
  // Adds the rotation given as Euler degrees to the current one, in world
  // axes, turning by the whole angle however large: (0, 0, -1980) turns five
  // and a half times clockwise. The tween's value is its eased progress,
  // 0 to 1, which scales the angle.
  static PropertyTween<float>& RotateBy(Ref<SceneObject> target, Vec3 eulerDegrees, float seconds);

  // Interface widgets.
  static PropertyTween<Vec2>& AnchorPos(Ref<ui::RectTransform> target, Vec2 to, float seconds);
  static PropertyTween<Color>& ColorTo(Ref<ui::Image> target, Color to, float seconds);
  static PropertyTween<Color>& ColorTo(Ref<ui::Text> target, Color to, float seconds);
  // Alpha of the colour only.
  static PropertyTween<float>& Fade(Ref<ui::Image> target, float alpha, float seconds);
  static PropertyTween<float>& Fade(Ref<ui::Text> target, float alpha, float seconds);
  static PropertyTween<float>& Fade(Ref<ui::CanvasGroup> target, float alpha, float seconds);
  static PropertyTween<float>& FillAmount(Ref<ui::Image> target, float to, float seconds);
  static PropertyTween<float>& SliderValue(Ref<ui::Slider> target, float to, float seconds);

  // Plain values handed to `onValue` each frame. `link`, when given, bounds
  // the tween's life: it ends quietly when that object is destroyed.
  static PropertyTween<float>& Value(float from, float to, float seconds, std::function<void(float)> onValue,
                                     Ref<Object> link = nullptr);
  // Whole numbers (rounded), e.g. a coin counter running up.
  static PropertyTween<int>& Counter(int from, int to, float seconds, std::function<void(int)> onValue,
                                     Ref<Object> link = nullptr);
  // Any property with a getter and a setter, bounded by `target`'s life.
  template <typename T>
  static PropertyTween<T>& To(Ref<Object> target, typename PropertyTween<T>::Getter get,
                              typename PropertyTween<T>::Setter set, T to, float seconds) {
    return TweenSystem::Get().Add(
        std::make_unique<PropertyTween<T>>(target, std::move(get), std::move(set), to, seconds));
  }

  // What a tween of a missing object is: already ended, so chained calls still work and nothing runs.
  template <typename T>
  static PropertyTween<T>& Ended(T to, float seconds) {
    auto& tween = To<T>(
        nullptr, [] { return T{}; }, [](const T&) {}, to, seconds);
    tween.Kill();
    return tween;
  }

  static engine::Sequence& Sequence();

  // Control by tag; each returns how many tweens it touched. Tags apply to
  // tweens run directly, not to members inside a sequence.
  static int Pause(std::string_view tag);
  static int Resume(std::string_view tag);
  static int Kill(std::string_view tag);
  static bool Kill(TweenId id);
  static void KillAll();
  // True from the moment it is made until it completes or is killed.
  static bool IsRunning(TweenId id) { return Find(id) != nullptr; }
  static Tween* Find(TweenId id) { return TweenSystem::Get().Find(id); }
  static size_t RunningCount() { return TweenSystem::Get().Count(); }
  // Drops every tween without callbacks (tests, and a full restart of the app).
  static void Reset() { TweenSystem::Get().Reset(); }
};

}  // namespace engine
