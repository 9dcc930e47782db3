#pragma once
// How far apart two colours read, two ways: the CIE76 difference of their
// L*a*b* (hue and lightness together, as the eye tells colours apart) and
// the WCAG luminance contrast ratio (lightness alone, which carries at a
// glance, small, and for players who see hue poorly).
#include <algorithm>
#include <cmath>

#include "engine/render/material.h"

namespace testsupport {

// An sRGB channel in linear light.
inline float LinearLight(float v) { return v > 0.04045f ? std::pow((v + 0.055f) / 1.055f, 2.4f) : v / 12.92f; }

// Relative luminance of an sRGB colour: 0 black, 1 white.
inline float Luminance(const engine::Color& c) {
  return 0.2126f * LinearLight(c.r) + 0.7152f * LinearLight(c.g) + 0.0722f * LinearLight(c.b);
}

// WCAG contrast ratio, 1 (the same) to 21 (black on white); 3 is what
// graphical objects need against what is beside them.
inline float LuminanceContrast(const engine::Color& a, const engine::Color& b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// CIE L*a*b* of an sRGB colour (D65).
inline engine::Vec3 Lab(const engine::Color& c) {
  const float r = LinearLight(c.r), g = LinearLight(c.g), b = LinearLight(c.b);
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

// CIE76 colour difference: about 2 is just noticeable, above 40 two colours
// are told apart at a glance.
inline float Difference(const engine::Color& a, const engine::Color& b) { return glm::length(Lab(a) - Lab(b)); }

}  // namespace testsupport
