#pragma once
// The points of a convex hull, kept once for every collider made from the
// same list: a tower has hundreds of pieces of a few shapes, and copying the
// points into each hull and finding their bounds again was most of making
// its colliders. The points never change once made; each collider's shape
// keeps its own scaling over them.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/physics/bullet_math.h"

namespace engine {

struct HullPoints {
  btAlignedObjectArray<btVector3> points;  // the finite ones, in their order
  btVector3 low{0, 0, 0}, high{0, 0, 0};   // their bounds at scaling 1
  size_t dropped = 0;                      // left out: not finite numbers
};

// The same object for equal lists as long as a shape holds it.
std::shared_ptr<const HullPoints> SharedHullPoints(const std::vector<Vec3>& points);

}  // namespace engine
