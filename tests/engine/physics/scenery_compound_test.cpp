// The tree a collider group's compound makes over its children in one go:
// Bullet walks and edits it afterwards exactly as one it made itself, so it
// must hold every child once, point each child at its own leaf, keep every
// box around its children, and stay shallow.
#include "engine/physics/scenery_compound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

struct TreeReading {
  std::set<int> leafIndices;
  int depth = 0;
  bool linksHold = true;
  bool boxesHold = true;
};

void Walk(const btDbvtNode* node, const btDbvtNode* parent, int depth, TreeReading& reading) {
  reading.depth = std::max(reading.depth, depth);
  if (node->parent != parent) reading.linksHold = false;
  if (node->isleaf()) {
    reading.leafIndices.insert(node->dataAsInt);
    return;
  }
  for (const btDbvtNode* child : node->childs) {
    if (!node->volume.Contain(child->volume)) reading.boxesHold = false;
    Walk(child, node, depth + 1, reading);
  }
}

class SceneryCompoundTest : public ::testing::TestWithParam<int> {
 protected:
  std::vector<std::unique_ptr<btBoxShape>> shapes;

  void AddBox(engine::SceneryCompound& compound, float x, float y) {
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.2f, 0.5f)));
    btTransform at = btTransform::getIdentity();
    at.setOrigin(btVector3(x, y, 0.0f));
    compound.addChildShape(at, shapes.back().get());
  }
};

TEST_P(SceneryCompoundTest, TreeHoldsEveryChildOnceAroundItsBoxAndStaysShallow) {
  const int count = GetParam();
  engine::SceneryCompound compound;
  // Rings of ten down a tower, as the game stacks its pieces.
  for (int i = 0; i < count; ++i)
    AddBox(compound, 2.0f * std::cos(static_cast<float>(i % 10)), -3.0f * static_cast<float>(i / 10));
  compound.BuildTree();

  const btDbvt& tree = *compound.getDynamicAabbTree();
  ASSERT_EQ(tree.m_leaves, count);
  TreeReading reading;
  Walk(tree.m_root, nullptr, 0, reading);
  EXPECT_EQ(reading.leafIndices.size(), static_cast<size_t>(count));
  EXPECT_TRUE(reading.linksHold);
  EXPECT_TRUE(reading.boxesHold);
  EXPECT_LE(reading.depth, static_cast<int>(std::ceil(std::log2(static_cast<double>(count)))));
  for (int i = 0; i < count; ++i) {
    const btDbvtNode* leaf = compound.getChildList()[i].m_node;
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->dataAsInt, i);
  }

  // Bullet's own edits keep working on it: a child out, another in.
  compound.removeChildShapeByIndex(0);
  AddBox(compound, 0.0f, 5.0f);
  TreeReading after;
  Walk(tree.m_root, nullptr, 0, after);
  EXPECT_EQ(after.leafIndices.size(), static_cast<size_t>(count));
  EXPECT_TRUE(after.linksHold && after.boxesHold);
  for (int i = 0; i < compound.getNumChildShapes(); ++i) EXPECT_EQ(compound.getChildList()[i].m_node->dataAsInt, i);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SceneryCompoundTest, ::testing::Values(1, 2, 7, 600));

}  // namespace
