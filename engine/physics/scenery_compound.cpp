#include "physics/scenery_compound.h"

#include <bit>
#include <new>

namespace engine {

void SceneryCompound::BuildTree() {
  m_dynamicAabbTree = new (btAlignedAlloc(sizeof(btDbvt), 16)) btDbvt();
  // Bit-reversed indices visit the children spread out, coarse to fine, so
  // each insert walks a balanced tree; in index order every new piece lay
  // beyond all before it and the tree became a chain.
  const auto count = static_cast<unsigned>(m_children.size());
  const int bits = std::bit_width(count);
  for (unsigned k = 0; k < (1u << bits); ++k) {
    unsigned index = 0;
    for (int b = 0; b < bits; ++b) index |= ((k >> b) & 1u) << (bits - 1 - b);
    if (index >= count) continue;
    btCompoundShapeChild& child = m_children[static_cast<int>(index)];
    btVector3 min, max;
    child.m_childShape->getAabb(child.m_transform, min, max);
    child.m_node = m_dynamicAabbTree->insert(btDbvtVolume::FromMM(min, max), reinterpret_cast<void*>(size_t{index}));
  }
}

void SceneryCompound::GrowBoundsOver(int childIndex) {
  const btCompoundShapeChild& child = m_children[childIndex];
  btVector3 min, max;
  child.m_childShape->getAabb(child.m_transform, min, max);
  m_localAabbMin.setMin(min);
  m_localAabbMax.setMax(max);
}

}  // namespace engine
