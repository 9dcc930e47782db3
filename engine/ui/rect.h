#pragma once
// An axis-aligned rectangle in canvas units (origin at the canvas's lower
// left, y up).
#include "engine/runtime/math.h"

namespace engine::ui {

struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // Edges included, so a point on a shared edge hits the element drawn on top.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
