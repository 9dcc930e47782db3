/*
 * Turns the scene into a DrawList in one pass per renderer type. CollectDrawList fixes the moment
 * and the camera pose first, because mesh culling needs the view and projection, and trails and
 * particles need the camera's axes. Sprites, trails and particles all append to the same blended
 * list through BatchFor, so the order of the collect calls is the order of blending.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/runtime/fixed_step_poses.h"
#include "engine/runtime/runtime.h"

namespace engine {

namespace {

// A renderer without a material takes the default Color.
Color MainColor(RendererComponent& r) {
  const MaterialRef& m = r.GetSharedMaterial();
  return m ? m->color : Color{};
}

Color Faded(Color c, float keep) {
  c.a *= keep;
  return c;
}

// Only the last batch is considered for joining: reaching back to an earlier one with the same
// texture would change the blending order. The reference points into list.blended, so a later call
// that adds a batch can invalidate it; finish with one batch before asking for the next.
BlendBatch& BatchFor(DrawList& list, const std::shared_ptr<const Picture>& texture) {
  if (list.blended.empty() || list.blended.back().texture != texture) list.blended.push_back({texture, {}});
  return list.blended.back();
}

// Two triangles over corners given bottom-left, bottom-right, top-left, top-right.
void AddQuad(BlendBatch& batch, const Vec3 (&corner)[4], const Vec2 (&uv)[4], Color color, float disc) {
  for (int i : {0, 1, 2, 1, 3, 2}) batch.vertices.push_back({corner[i], uv[i], color, disc});
}

// True when the box lies wholly beyond one side of the view volume: all
// eight corners outside the same clipping plane.
bool OutsideView(const Mat4& clipFromLocal, const Bounds& box) {
  // One counter per clipping plane, lower and upper side for x, y and z.
  int outside[6] = {};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                     (corner & 4) ? box.max.z : box.min.z);
    const Vec4 c = clipFromLocal * Vec4(local, 1.0f);
    for (int axis = 0; axis < 3; ++axis) {
      // Inside means -w <= c <= w. With w = 1, a box spanning x 1.2 to 3 has all eight corners
      // past the right plane and is dropped; one spanning 0.8 to 3 has four and stays. A box past
      // no single plane is kept even if it misses the view at a corner.
      if (c[axis] < -c.w) ++outside[2 * axis];
      if (c[axis] > c.w) ++outside[2 * axis + 1];
    }
  }
  return std::ranges::any_of(outside, [](int n) { return n == 8; });
}

MeshDraw MeshDrawOf(MeshRenderer& r, const Mat4& model) {
  MeshDraw draw;
  draw.mesh = r.mesh;
  draw.model = model;
  draw.color = MainColor(r);
  const MaterialRef& m = r.GetSharedMaterial();
  // Accents start as the main colour, so those the material does not name blend in without
  // showing.
  for (Color& accent : draw.accents) accent = draw.color;
  if (!m) return draw;
  draw.shader = m->shader;
  static constexpr std::string_view kAccents[] = {"_Accent1", "_Accent2", "_Accent3"};
  for (int i = 0; i < 3; ++i)
    if (m->HasColor(kAccents[i])) draw.accents[i] = m->GetColor(kAccents[i]);
  // Without "_Gloss" and "_Rim" both keep alpha 0, which sends the mesh to the renderer's plain
  // program.
  if (m->HasColor("_Gloss")) draw.gloss = m->GetColor("_Gloss");
  if (m->HasColor("_Rim")) draw.rim = m->GetColor("_Rim");
  return draw;
}

// Only what the camera can see: a tower shows a few of its rows at a time.
void CollectMeshes(DrawList& list, const DrawnFrame& drawn) {
  const Mat4 clipFromWorld = list.projection * list.view;
  for (MeshRenderer* r : Runtime::Current().FindObjectsOfType<MeshRenderer>()) {
    if (!r->IsVisible() || !r->mesh) continue;
    const Mat4 model = drawn.LocalToWorld(r->Owner());
    // The bounds are in the mesh's own space, hence the model matrix in the product.
    if (OutsideView(clipFromWorld * model, r->mesh->KeptBounds())) continue;
    list.meshes.push_back(MeshDrawOf(*r, model));
  }
}

void CollectSprites(DrawList& list, const DrawnFrame& drawn) {
  for (SpriteRenderer* s : Runtime::Current().FindObjectsOfType<SpriteRenderer>()) {
    if (!s->IsVisible()) continue;
    const Mat4 model = drawn.LocalToWorld(s->Owner());
    const Vec2 half = s->size * 0.5f;
    Vec3 corner[4];
    const Vec2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}};
    // The lift moves the quad along the object's own -Z, before its rotation and scale apply.
    for (int i = 0; i < 4; ++i) corner[i] = Vec3(model * Vec4(local[i], -s->lift, 1.0f));
    // Picture rows run top first, so v = 0 is the top edge.
    Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    // A sprite with no usable picture keeps a null texture and can share a batch with trails and
    // particles.
    std::shared_ptr<const Picture> texture;
    if (s->sprite && s->sprite->texture && s->sprite->texture->width > 0) {
      texture = s->sprite->texture;
      const Rect& rc = s->sprite->rect;
      const Vec2 size(static_cast<float>(texture->width), static_cast<float>(texture->height));
      // Maps the unit square to the sprite's pixel rectangle. In a 256 x 128 picture, rect (64,
      // 32, 32, 32) sends (1, 0) to (96/256, 32/128) = (0.375, 0.25).
      for (Vec2& t : uv) t = (Vec2(rc.x, rc.y) + t * Vec2(rc.width, rc.height)) / size;
    }
    const Color tint = MainColor(*s);
    const Color color{s->color.r * tint.r, s->color.g * tint.g, s->color.b * tint.b, s->color.a * tint.a};
    // Untextured sprites get disc 1 and come out as round spots instead of bare squares.
    AddQuad(BatchFor(list, texture), corner, uv, color, texture ? 0.0f : 1.0f);
  }
}

void CollectTrails(DrawList& list, const Vec3& towardsViewer) {
  const double now = Runtime::Current().Time().gameTime;
  for (TrailRenderer* t : Runtime::Current().FindObjectsOfType<TrailRenderer>()) {
    if (!t->IsVisible()) continue;
    const std::vector<RibbonPair> ribbon = t->BuildRibbon(towardsViewer, now);
    if (ribbon.empty()) continue;
    // Asked for after the empty check, so a trail with nothing to show does not start a batch.
    BlendBatch& batch = BatchFor(list, nullptr);
    const Color color = MainColor(*t);
    const Vec2 centre(0.5f);
    // Written as i + 1 < size, so a lone pair yields nothing. Five pairs make four segments, 24
    // vertices.
    for (size_t i = 0; i + 1 < ribbon.size(); ++i) {
      const RibbonPair &older = ribbon[i], &newer = ribbon[i + 1];
      const Color a = Faded(color, older.alpha), b = Faded(color, newer.alpha);
      // The blend shader passes colour flat, taken from a triangle's last vertex. Both triangles
      // end on newer.left, so the whole segment shows the newer pair's alpha.
      batch.vertices.push_back({older.left, centre, a, 0.0f});
      batch.vertices.push_back({older.right, centre, a, 0.0f});
      batch.vertices.push_back({newer.left, centre, b, 0.0f});
      batch.vertices.push_back({older.right, centre, a, 0.0f});
      batch.vertices.push_back({newer.right, centre, b, 0.0f});
      batch.vertices.push_back({newer.left, centre, b, 0.0f});
    }
  }
}

void CollectParticles(DrawList& list, const Vec3& right, const Vec3& up) {
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  for (ParticleSystem* p : Runtime::Current().FindObjectsOfType<ParticleSystem>()) {
    if (!p->IsVisible() || p->ParticleCount() == 0) continue;
    BlendBatch& batch = BatchFor(list, nullptr);
    const Color color = MainColor(*p);
    for (const Particle& particle : p->Particles()) {
      // Particles shrink and fade together: with size 0.4 and a quarter of the life gone, keep is
      // 0.75, the half side 0.15 and the alpha three quarters of the material's.
      const float keep = 1.0f - particle.LifeFraction();
      const float half = 0.5f * p->size * keep;
      const Vec3 c = particle.position, r = right * half, u = up * half;
      const Vec3 corner[4] = {c - r - u, c + r - u, c - r + u, c + r + u};
      AddQuad(batch, corner, uv, Faded(color, keep), 1.0f);
    }
  }
}

}  // namespace

size_t DrawList::BlendedTriangleCount() const {
  size_t vertices = 0;
  for (const BlendBatch& b : blended) vertices += b.vertices.size();
  return vertices / 3;
}

DrawList CollectDrawList(const Camera& camera, float aspect) {
  // One moment for the whole frame: the camera and whatever fixed steps
  // move are drawn where they stand between their last two steps.
  const DrawnFrame drawn = DrawnFrame::Now();
  const RigidPose eye = drawn.Pose(camera.Owner());
  DrawList list;
  list.view = Camera::ViewMatrixAt(eye.position, eye.rotation);
  list.projection = camera.ProjectionMatrix(aspect);
  list.clearColor = camera.backgroundColor;
  // With no skybox, sky stays empty and the clear colour remains as the background.
  if (camera.skybox) list.sky = SkyGradient{camera.skybox->GetColor("_Top"), camera.skybox->GetColor("_Bottom")};
  CollectMeshes(list, drawn);
  const Vec3 towardsViewer = eye.rotation * Vec3(0, 0, -1);
  list.towardsViewer = towardsViewer;
  // Splats lie on the rings, trails and particles fly in front of them.
  CollectSprites(list, drawn);
  CollectTrails(list, towardsViewer);
  // The camera's own right and up axes make each particle quad face the viewer.
  CollectParticles(list, eye.rotation * Vec3(1, 0, 0), eye.rotation * Vec3(0, 1, 0));
  return list;
}

}  // namespace engine
