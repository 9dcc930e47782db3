#pragma once
// The shapes the game is made of, generated rather than stored. Every shape
// is centred on its origin so that a transform's scale sizes it.
//
// Triangles wind so that cross(b - a, c - a) points along their normals
// (outwards).
//
// Angles go the way a rotation about +Y by the same number of degrees turns
// +X: angle a is the direction (cos a, 0, -sin a). A sector built from
// startAngle 0 and turned by 90 degrees about Y covers what a sector built
// from startAngle 90 covers.
#include "engine/render/mesh.h"

namespace engine {

struct AnnularSectorDef {
  float innerRadius = 1.0f;
  float outerRadius = 2.0f;
  float thickness = 0.5f;   // along Y, from -thickness/2 to +thickness/2
  float startAngle = 0.0f;  // degrees
  float sweep = 45.0f;      // degrees, 0 < sweep <= 360
  int segments = 8;         // steps along the arc, at least 1
};

// A ring piece: flat top and bottom, curved inner and outer walls, and two
// end walls. Faces have their own vertices so edges stay sharp under light.
Mesh BuildAnnularSector(const AnnularSectorDef& def);
// Radius 1 around Y, from y = -1 to y = 1, with caps.
Mesh BuildCylinder(int segments = 32);
// Radius 0.5 (diameter 1), smooth normals.
Mesh BuildSphere(int rings = 16, int segments = 24);
// 1 x 1 in the XY plane, facing -Z (towards a camera that looks along +Z).
Mesh BuildQuad();
// 1 x 1 x 1.
Mesh BuildBox();

}  // namespace engine
