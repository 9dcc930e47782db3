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
#include <optional>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

// How a sector is painted through its material's accent colours (weights
// per vertex, see Mesh::accents). The top face is cut into bands from the
// inner edge outwards; the other faces take one weight each. Dots are small
// diamonds lying on the top face (seeds), `dotsPerSegment` to an arc step.
// An inset core is a smaller copy of the sector inside it, drawn first, for
// a translucent material that shows a darker heart.
struct SectorPaint {
  struct Band {
    float outerRadius;  // the band runs from the previous band's edge (the inner radius first) to here
    Vec3 accent{0.0f};
  };
  std::vector<Band> topBands;  // empty: the top face is one band of `top`
  Vec3 top{0.0f}, bottom{0.0f}, outerWall{0.0f}, innerWall{0.0f}, ends{0.0f};
  float dotRadius = 0.0f;  // 0: no dots
  float dotSize = 0.06f;
  int dotsEvery = 2;  // one dot every this many arc steps
  Vec3 dotAccent{0.0f};
  float coreInset = 0.0f;  // 0: no core
  Vec3 coreAccent{0.0f};
};

struct AnnularSectorDef {
  float innerRadius = 1.0f;
  float outerRadius = 2.0f;
  float thickness = 0.5f;            // along Y, from -thickness/2 to +thickness/2
  float startAngle = 0.0f;           // degrees
  float sweep = 45.0f;               // degrees, 0 < sweep <= 360
  int segments = 8;                  // steps along the arc, at least 1
  std::optional<SectorPaint> paint;  // none: no accent weights (the main colour all over)
};

// A ring piece: flat top and bottom, curved inner and outer walls, and two
// end walls. Faces have their own vertices so edges stay sharp under light.
Mesh BuildAnnularSector(const AnnularSectorDef& def);
// Radius 1 around Y, from y = -1 to y = 1, with caps.
Mesh BuildCylinder(int segments = 32);
// Radius 0.5 (diameter 1), smooth normals.
Mesh BuildSphere(int rings = 16, int segments = 24);

// How a sphere is painted through its material's accent colours: bands of
// latitude and round spots, each in one accent (a weight of 1 on one of the
// three). Where shapes of two accents overlap the higher accent shows: a
// spot in "_Accent3" lies over a band in "_Accent1". A material that leaves an accent unset shows the main
// colour there, so one painted mesh serves plain and patterned looks alike.
struct SpherePaint {
  struct Band {
    float low = 0.0f;  // heights on the unit-diameter sphere, -0.5 (bottom) to 0.5 (top)
    float high = 0.0f;
    Vec3 accent{0.0f};
  };
  struct Spot {
    Vec3 direction{0.0f, 1.0f, 0.0f};  // from the centre; need not be unit length
    float radius = 10.0f;              // degrees around the direction
    Vec3 accent{0.0f};
  };
  std::vector<Band> bands;
  std::vector<Spot> spots;
};

// BuildSphere's shape, as many triangles, with the paint's weights at its
// vertices and smooth accent edges: each layer's outline is drawn where it
// lies on the sphere, crossing the triangles, rather than along their edges.
Mesh BuildPaintedSphere(const SpherePaint& paint, int rings = 32, int segments = 48);
// 1 x 1 in the XY plane, facing -Z (towards a camera that looks along +Z).
Mesh BuildQuad();
// 1 x 1 x 1.
Mesh BuildBox();

}  // namespace engine
