#pragma once
// The standard easing curves: each maps the linear progress t in [0, 1] to
// eased progress, 0 at t = 0 and 1 at t = 1 (Back and Elastic overshoot in
// between). Templates name them as text ("OutBounce").
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/runtime/field_codec.h"

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Tweens that name no easing use OutQuad: a quick start that settles
// softly, which reads well for interface motion and matches what authors of
// tween-driven interfaces expect when they leave the curve unset.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

// Written as the curve's name; an unknown name is refused (the loader reports the field).
template <>
struct FieldCodec<Ease> {
  static bool Read(const nlohmann::json& v, Ease& out, LoadContext&) {
    if (!v.is_string()) return false;
    const std::optional<Ease> ease = EaseFromName(v.get<std::string>());
    if (!ease) return false;
    out = *ease;
    return true;
  }
};

}  // namespace engine
