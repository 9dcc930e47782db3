#pragma once
// Templates name a generated mesh instead of a stored one:
//   "mesh": "Sphere" | "Cylinder" | "Quad" | "Box"
//   "mesh": { "shape": "AnnularSector", "innerRadius": 1, "outerRadius": 2,
//             "thickness": 0.5, "startAngle": 0, "sweep": 45, "segments": 8 }
//   "mesh": { "shape": "PaintedSphere", "rings": 32, "segments": 48,
//             "bands": [{"low": -0.05, "high": 0.05, "accent": [1, 0, 0]}],
//             "spots": [{"direction": [0, 0.5, -1], "radius": 12, "accent": [0, 0, 1]}] }
//   (accent weights as in SpherePaint: [1, 0, 0] is "_Accent1")
// Named shapes are built once and shared; every sector and painted sphere is
// built afresh.
#include <nlohmann/json_fwd.hpp>

#include "engine/render/mesh.h"
#include "engine/runtime/field_codec.h"

namespace engine {

// The shared mesh of a named shape, or null for an unknown name.
MeshRef SharedPrimitive(std::string_view shape);

template <>
struct FieldCodec<MeshRef> {
  static bool Read(const nlohmann::json& v, MeshRef& out, LoadContext& context);
};

}  // namespace engine
