// Tweens of interface widgets (declared with the rest in tweens.h).
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Shared by the widget tweens below: it binds a getter and a setter written for a widget to one
// particular widget, giving Tweens::To accessors that need no widget argument. T comes from `to`,
// so the end value also fixes the type of tween returned.
template <typename T, typename W, typename Get, typename Set>
PropertyTween<T>& WidgetTween(Ref<W> target, T to, float seconds, Get get, Set set) {
  // Resolved once, here. The accessors below keep this raw pointer and do not check it again, so
  // they must not run after the widget is gone; the Ref<Object> handed over beside them still
  // refers to the widget.
  W* widget = target.Get();
  // A caller gets a tween to chain on even without a widget, and no accessor is made that could
  // touch one.
  if (!widget) return Tweens::Ended(to, seconds);  // usually destroyed earlier in the frame
  return Tweens::To<T>(
      Ref<Object>(widget), [widget, get] { return get(*widget); }, [widget, set](const T& v) { set(*widget, v); }, to,
      seconds);
}

}  // namespace

PropertyTween<Vec2>& Tweens::AnchorPos(Ref<ui::RectTransform> target, Vec2 to, float seconds) {
  return WidgetTween(
      target, to, seconds, [](ui::RectTransform& r) { return r.AnchoredPosition(); },
      [](ui::RectTransform& r, const Vec2& v) { r.SetAnchoredPosition(v); });
}

PropertyTween<Color>& Tweens::ColorTo(Ref<ui::Image> target, Color to, float seconds) {
  return WidgetTween(
      target, to, seconds, [](ui::Image& g) { return g.color; }, [](ui::Image& g, const Color& c) { g.color = c; });
}

PropertyTween<Color>& Tweens::ColorTo(Ref<ui::Text> target, Color to, float seconds) {
  return WidgetTween(
      target, to, seconds, [](ui::Text& g) { return g.color; }, [](ui::Text& g, const Color& c) { g.color = c; });
}

// Reads and writes the alpha channel alone, so red, green and blue set by others meanwhile
// survive. ColorTo writes all four channels, so the two running on one image would overwrite each
// other's alpha.
PropertyTween<float>& Tweens::Fade(Ref<ui::Image> target, float alpha, float seconds) {
  return WidgetTween(
      target, alpha, seconds, [](ui::Image& g) { return g.color.a; },
      [](ui::Image& g, const float& a) { g.color.a = a; });
}

PropertyTween<float>& Tweens::Fade(Ref<ui::Text> target, float alpha, float seconds) {
  return WidgetTween(
      target, alpha, seconds, [](ui::Text& g) { return g.color.a; },
      [](ui::Text& g, const float& a) { g.color.a = a; });
}

// The group's alpha is multiplied into everything below it when the canvas is walked, so one tween
// fades a whole panel and leaves the widgets' own colours as they are.
PropertyTween<float>& Tweens::Fade(Ref<ui::CanvasGroup> target, float alpha, float seconds) {
  return WidgetTween(
      target, alpha, seconds, [](ui::CanvasGroup& g) { return g.alpha; },
      [](ui::CanvasGroup& g, const float& a) { g.alpha = a; });
}

// Written through SetFillAmount, which clamps to 0..1: a step that overshoots to 1.2 is stored as
// 1.
PropertyTween<float>& Tweens::FillAmount(Ref<ui::Image> target, float to, float seconds) {
  return WidgetTween(
      target, to, seconds, [](ui::Image& g) { return g.fillAmount; },
      [](ui::Image& g, const float& v) { g.SetFillAmount(v); });
}

PropertyTween<float>& Tweens::SliderValue(Ref<ui::Slider> target, float to, float seconds) {
  return WidgetTween(
      target, to, seconds, [](ui::Slider& s) { return s.Value(); },
      [](ui::Slider& s, const float& v) { s.SetValue(v); });
}

}  // namespace engine
