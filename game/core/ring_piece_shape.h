#pragma once
// The shape of one ring piece, an annular sector centred on the object's +X
// axis: gives the piece's renderer its mesh and its collider its hull, so the
// look and the physics always agree and nothing is stored but the numbers.
#include "engine/runtime/engine.h"

namespace Velt::Core {

class RingPieceShape : public engine::Component {
 public:
  float innerRadius = 1.0f;
  float outerRadius = 2.5f;
  float thickness = 0.4f;
  float sweep = 30.0f;  // degrees
  int segments = 6;

  static void Describe(engine::TypeBuilder<RingPieceShape>& t);

 protected:
  void OnCreate() override;
};

}  // namespace Velt::Core
