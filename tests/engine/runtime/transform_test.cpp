// World poses are kept between questions; these cases change something up
// the chain after a pose was read and check that the next answer sees it.
#include <gtest/gtest.h>

#include "tests/support/runtime_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

void ExpectNear(const Vec3& got, const Vec3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

class TransformTest : public testsupport::RuntimeTest {
 protected:
  // top (at y 10) > middle (at x 1) > leaf (at z 1)
  SceneObject* top = runtime.CreateObject("top");
  SceneObject* middle = runtime.CreateObject("middle", top);
  SceneObject* leaf = runtime.CreateObject("leaf", middle);

  TransformTest() {
    top->GetTransform().SetLocalPosition({0, 10, 0});
    middle->GetTransform().SetLocalPosition({1, 0, 0});
    leaf->GetTransform().SetLocalPosition({0, 0, 1});
  }
  engine::Transform& Leaf() { return leaf->GetTransform(); }
};

TEST_F(TransformTest, AChangeAnywhereUpTheChainReachesTheNextAnswer) {
  ExpectNear(Leaf().Position(), {1, 10, 1});

  top->GetTransform().SetLocalEulerAngles({0, 90, 0});  // x goes to -z, z to x
  ExpectNear(Leaf().Position(), {1, 10, -1});
  EXPECT_NEAR(Leaf().EulerAngles().y, 90.0f, 1e-3f);

  middle->GetTransform().SetLocalScale({2, 2, 2});
  ExpectNear(Leaf().Position(), {2, 10, -1});
  ExpectNear(Leaf().LossyScale(), {2, 2, 2});

  Leaf().SetLocalPosition({0, 0, 0});
  ExpectNear(Leaf().Position(), {0, 10, -1});
}

TEST_F(TransformTest, ReparentingMovesWithTheNewParentAndNotTheOld) {
  SceneObject* other = runtime.CreateObject("other");
  other->GetTransform().SetLocalPosition({0, -5, 0});
  ExpectNear(Leaf().Position(), {1, 10, 1});  // read once under the old chain

  leaf->SetParent(other, false);
  ExpectNear(Leaf().Position(), {0, -5, 1});
  top->GetTransform().SetLocalPosition({0, 50, 0});
  ExpectNear(Leaf().Position(), {0, -5, 1});
  other->GetTransform().SetLocalPosition({3, 0, 0});
  ExpectNear(Leaf().Position(), {3, 0, 1});
}

TEST_F(TransformTest, WorldSettersUseTheParentsCurrentPose) {
  Leaf().SetPosition({0, 0, 0});  // reads the parent's inverse, which is kept
  ExpectNear(Leaf().LocalPosition(), {-1, -10, 0});

  top->GetTransform().SetLocalPosition({0, 20, 0});
  Leaf().SetPosition({0, 0, 0});
  ExpectNear(Leaf().LocalPosition(), {-1, -20, 0});
  ExpectNear(Leaf().Position(), {0, 0, 0});

  top->GetTransform().SetLocalEulerAngles({0, 90, 0});
  Leaf().SetRotation(engine::Quat(1, 0, 0, 0));
  EXPECT_NEAR(Leaf().LocalEulerAngles().y, 270.0f, 1e-3f);
  ExpectNear(Leaf().InverseTransformPoint(Leaf().Position()), {0, 0, 0});
}

}  // namespace
