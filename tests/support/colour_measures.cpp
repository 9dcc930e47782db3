/*
 * Converts sRGB channels to linear light, then to L*a*b* for a colour difference or to luminance
 * for a contrast ratio. Over blends the stored sRGB values directly, without that conversion.
 */
#include "tests/support/colour_measures.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

float Linear(float v) { return v > 0.04045f ? std::pow((v + 0.055f) / 1.055f, 2.4f) : v / 12.92f; }

}  // namespace

engine::Vec3 Lab(const engine::Color& c) {
  const float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  // Dividing by the D65 white point brings white to about 1 on each axis, and so to L 100 with a
  // and b near 0.
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

float ColourDifference(const engine::Color& a, const engine::Color& b) { return glm::length(Lab(a) - Lab(b)); }

float RelativeLuminance(const engine::Color& c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float ContrastRatio(const engine::Color& a, const engine::Color& b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The alpha of `under` is not read: white at 0.25 over black gives an opaque 0.25 grey.
engine::Color Over(const engine::Color& over, const engine::Color& under) {
  const float a = over.a;
  return {over.r * a + under.r * (1.0f - a), over.g * a + under.g * (1.0f - a), over.b * a + under.b * (1.0f - a),
          1.0f};
}

}  // namespace testsupport
