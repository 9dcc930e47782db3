/*
 * Turns linear progress into eased progress and converts curves to and from their names. EaseValue
 * picks the formula by enum value; the power curves share three helpers, and several Out curves
 * are the In curve mirrored, or the reverse. Progress is meant to run from 0 to 1: it is not
 * clamped in general, and the Circ curves can take the root of a negative number outside that
 * range. Results may leave 0 to 1 in the Back and Elastic curves.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/runtime/math.h"

namespace engine {
namespace {

// Overshoot of the Back curves: about 10 % past the end, the customary amount.
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas of equal steepness, each shifted to its own low point: 0, 0.75, 0.9375 and
// 0.984375. They meet at height 1, for example at t = 1 / 2.75, where n * t * t is exactly 1 on
// paper, so changing one constant breaks the joins.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
// The factor 2^(power - 1) makes the halves meet at 0.5: for power 3 the first gives 4 * 0.125 and
// the second 1 - 1 / 2.
float InOutPower(float t, int power) {
  return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                  : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) / 2.0f;
}

float InElastic(float t) {
  // The formula does not reach 0 at the start (it gives about -0.0005), so the ends are returned
  // exactly. This also clamps progress outside the range.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
}
float OutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}
float InOutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  constexpr float c = 2.0f * kPi / 4.5f;
  // Both halves share this sine. At t = 0.5 it is -1, and each half then yields 0.5, so the curve
  // has no jump.
  const float s = std::sin((20.0f * t - 11.125f) * c);
  return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                  : (std::pow(2.0f, -20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
}

// At t = 0 the power is still 2^-10, about 0.001; the test removes that small step. The other end
// needs none, since 2^0 is 1.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float InOutExpo(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float OutCirc(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float InOutCirc(float t) {
  return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                  : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
}

// Negative while t is below c / (c + 1), about 0.63, which is the pull back before the start; at 1
// the terms leave (c + 1) - c = 1.
float InBack(float t) {
  constexpr float c = kBackOvershoot;
  return (c + 1.0f) * t * t * t - c * t * t;
}
float OutBack(float t) { return 1.0f - InBack(1.0f - t); }
float InOutBack(float t) {
  // Each half is drawn at half height, so the overshoot is enlarged to remain visible.
  constexpr float c = kBackOvershoot * 1.525f;
  return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                  : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
}

// A name's position must equal its enum value, because both conversions rely on it. The assertion
// below catches a wrong count, not two swapped names.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1, "a curve was added without its name");

}  // namespace

float EaseValue(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo: return InOutExpo(t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return OutCirc(t);
    case Ease::InOutCirc: return InOutCirc(t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return OutBack(t);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs a full bounce at half height: t = 0.25 gives (1 - OutBounce(0.5)) / 2,
      // about 0.117.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that matches no case, which then behaves as Linear.
  return t;
}

// The index is not checked, so the value must be a declared curve.
std::string_view EaseName(Ease ease) { return kNames[static_cast<size_t>(ease)]; }

// Matches the exact spelling, including case; an unknown name gives no value and leaves the choice
// of a default to the caller.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace engine
