#pragma once
// A ColliderGroup's compound shape, whose tree over the children waits for
// the first step after they joined. Added one by one, a ring at a time down
// the tower, Bullet's tree grew a chain about 115 deep over 500 pieces, and
// its inserts took a fifth of building a 50-row tower. Made over all
// children at once, top down, it is as shallow as it can be.
#include "engine/physics/bullet_math.h"

namespace engine {

class SceneryCompound : public btCompoundShape {
 public:
  SceneryCompound() : btCompoundShape(false) {}
  bool HasTree() const { return m_dynamicAabbTree != nullptr; }
  // From here on Bullet keeps the tree up to date as children change.
  void BuildTree();
  // Widens the compound's bounds to take in a child that moved or changed
  // size (Bullet's own recalculation walks every child).
  void GrowBoundsOver(int childIndex);
};

}  // namespace engine
