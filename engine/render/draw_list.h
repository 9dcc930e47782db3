#pragma once
// One frame as the GPU will draw it, gathered from the scene without any GL:
// the sky or clear colour, opaque meshes, then alpha-blended triangles
// (splats, trails, particles) in world space. Renderers draw it; tests read it.
//
// Objects moved on fixed steps (the ball, broken pieces, the following
// camera) and everything under them are drawn between their last two step
// poses (engine/runtime/fixed_step_poses.h): the list's view and models are
// the drawn ones, not always what the transforms hold.
#include <optional>
#include <vector>

#include "engine/image/sprite.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/runtime/math.h"

namespace engine {

class Camera;

struct SkyGradient {
  Color top;
  Color bottom;
};

// A mesh with what its material says of it: the main colour, the accent
// colours its vertex weights mix in (the main colour where the material has
// none), a specular highlight "_Gloss" and an outline "_Rim" along the
// silhouette (rgb the colour, a its opacity over the surface; none: zero).
// A main colour with alpha below 1 is drawn translucent, after the opaque
// meshes.
struct MeshDraw {
  MeshRef mesh;
  Mat4 model{1.0f};
  Color color;
  ShaderKind shader = ShaderKind::Lit;
  Color accents[3];
  Color gloss{0.0f, 0.0f, 0.0f, 0.0f};
  Color rim{0.0f, 0.0f, 0.0f, 0.0f};

  bool Translucent() const { return color.a < 1.0f; }
};

struct BlendVertex {
  Vec3 position{0.0f};
  Vec2 uv{0.5f};  // 0..1 across a quad; the centre for solid ribbons
  Color color;
  float disc = 0.0f;  // 1: alpha falls off to a round edge; 0: solid or textured
};

// Triangles sharing one texture (null: untextured).
struct BlendBatch {
  std::shared_ptr<const Picture> texture;
  std::vector<BlendVertex> vertices;  // three per triangle
};

struct DrawList {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Color clearColor;
  Vec3 towardsViewer{0.0f, 0.0f, -1.0f};  // the camera's backward direction (orthographic: one for all)
  std::optional<SkyGradient> sky;
  std::vector<MeshDraw> meshes;
  std::vector<BlendBatch> blended;

  size_t BlendedTriangleCount() const;
};

// Everything visible to `camera` in the current runtime, for a target of the given aspect.
DrawList CollectDrawList(const Camera& camera, float aspect);

}  // namespace engine
