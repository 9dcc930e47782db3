#pragma once
// A turn of the canvas plane about a point: how a rotated interface element
// is drawn and hit-tested. The element's pieces are cut in its own unturned
// frame (axis-aligned, as an unrotated element is), and only their corners
// are turned, so slices, tiles and fills keep their shape at any angle.
#include <cmath>

#include "engine/runtime/math.h"

namespace engine::ui {

struct Turn {
  Vec2 pivot{0.0f};
  float cos = 1.0f;
  float sin = 0.0f;

  // Counter-clockwise by `radians` about `pivot`.
  static Turn About(Vec2 pivot, float radians) { return {pivot, std::cos(radians), std::sin(radians)}; }

  // No turn leaves every point exactly where it was (no rounding), so
  // unrotated elements draw and hit as if turns did not exist.
  bool IsNone() const { return sin == 0.0f && cos == 1.0f; }

  Vec2 Apply(Vec2 p) const {
    if (IsNone()) return p;
    const Vec2 d = p - pivot;
    return pivot + Vec2(cos * d.x - sin * d.y, sin * d.x + cos * d.y);
  }
  Vec2 Undo(Vec2 p) const {
    if (IsNone()) return p;
    const Vec2 d = p - pivot;
    return pivot + Vec2(cos * d.x + sin * d.y, -sin * d.x + cos * d.y);
  }
  // The same turn in units `factor` times as large (canvas units to pixels).
  Turn Scaled(float factor) const { return {pivot * factor, cos, sin}; }
};

}  // namespace engine::ui
