#include "engine/physics/scenery_compound.h"

#include <algorithm>
#include <new>
#include <vector>

namespace engine {

namespace {

struct Leaf {
  btDbvtVolume volume;
  btVector3 centre;
  int index;
};

// Nodes as Bullet's own tree makes and frees them.
btDbvtNode* NewNode(btDbvtNode* parent) {
  auto* node = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
  node->parent = parent;
  return node;
}

// Top down: the leaves are halved across the longest extent of their
// centres, so the tree is as shallow as it can be and every child is placed
// once. Inserted one by one instead, each child walked the tree built so
// far and the first step of a 200-row tower spent a millisecond on it.
btDbvtNode* Split(Leaf* first, Leaf* last, btDbvtNode* parent, btCompoundShapeChild* children) {
  btDbvtNode* node = NewNode(parent);
  if (last - first == 1) {
    node->volume = first->volume;
    node->data = reinterpret_cast<void*>(static_cast<size_t>(first->index));
    children[first->index].m_node = node;
    return node;
  }
  btVector3 low = first->centre, high = first->centre;
  for (const Leaf* leaf = first; leaf != last; ++leaf) {
    low.setMin(leaf->centre);
    high.setMax(leaf->centre);
  }
  const int axis = (high - low).maxAxis();
  Leaf* middle = first + (last - first) / 2;
  std::nth_element(first, middle, last,
                   [axis](const Leaf& x, const Leaf& y) { return x.centre[axis] < y.centre[axis]; });
  node->childs[0] = Split(first, middle, node, children);
  node->childs[1] = Split(middle, last, node, children);
  Merge(node->childs[0]->volume, node->childs[1]->volume, node->volume);
  return node;
}

}  // namespace

void SceneryCompound::BuildTree() {
  m_dynamicAabbTree = new (btAlignedAlloc(sizeof(btDbvt), 16)) btDbvt();
  const int count = m_children.size();
  if (count == 0) return;
  std::vector<Leaf> leaves(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const btCompoundShapeChild& child = m_children[i];
    btVector3 min, max;
    child.m_childShape->getAabb(child.m_transform, min, max);
    leaves[static_cast<size_t>(i)] = {btDbvtVolume::FromMM(min, max), (min + max) * 0.5f, i};
  }
  m_dynamicAabbTree->m_root = Split(leaves.data(), leaves.data() + count, nullptr, &m_children[0]);
  m_dynamicAabbTree->m_leaves = count;
}

void SceneryCompound::GrowBoundsOver(int childIndex) {
  const btCompoundShapeChild& child = m_children[childIndex];
  btVector3 min, max;
  child.m_childShape->getAabb(child.m_transform, min, max);
  m_localAabbMin.setMin(min);
  m_localAabbMax.setMax(max);
}

}  // namespace engine
