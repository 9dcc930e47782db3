#pragma once
// The shape of one ring piece, an annular sector centred on the object's +X
// axis: gives the piece's renderer its mesh and its collider its hull, so the
// look and the physics always agree and nothing is stored but the numbers.
//
// `paint` lays out the accent colours of the piece's material on the mesh
// (the collider is the same whatever the paint):
//   "Plain"  the main colour all over;
//   "Slice"  a fruit slice: flesh (main colour) across the top with a pale
//            heart at the inner edge, a pith line (accent 2) inside a rind
//            band (accent 1) along the outer edge, the outer wall rind, and
//            seeds (accent 3) on the flesh;
//   "Glass"  a darker core (accent 1) inside a translucent shell (main
//            colour), with a bright streak (accent 2) along the outer top edge.
#include <optional>
#include <string>

#include "engine/render/mesh_builders.h"
#include "engine/runtime/engine.h"

namespace Velt::Core {

class RingPieceShape : public engine::Component {
 public:
  float innerRadius = 1.0f;
  float outerRadius = 2.5f;
  float thickness = 0.4f;
  float sweep = 30.0f;  // degrees
  int segments = 6;
  std::string paint = "Plain";

  static void Describe(engine::TypeBuilder<RingPieceShape>& t);

  // The paint of that name for a sector of these radii and thickness; none
  // for "Plain" or an unknown name.
  static std::optional<engine::SectorPaint> PaintFor(std::string_view name, float innerRadius, float outerRadius,
                                                     float thickness);

  // How a ball of `radius` centred at `centre` (in the piece's own space)
  // overlaps the piece's collider: how deep (along the shortest way out),
  // and the heights of the centre below and above which a ball on that
  // vertical line is clear of the piece. None when the ball is clear.
  struct BallOverlap {
    float depth;
    float clearBelow, clearAbove;
  };
  std::optional<BallOverlap> OverlapOf(const engine::Vec3& centre, float radius) const;

 protected:
  void OnCreate() override;

 private:
  bool Possible() const;
  engine::AnnularSectorDef Def() const;
};

}  // namespace Velt::Core
