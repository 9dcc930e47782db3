/*
 * Draws a camera's scene, then the interface over it, into an offscreen framebuffer that
 * ReadPixels copies out and Present scales to the window. Create loads GL, builds the programs and
 * makes the target; from then on Render collects a DrawList and draws sky, meshes and blended
 * triangles in that order. Meshes and pictures are uploaded on first use and cached by address,
 * with weak pointers telling when an entry is stale. GL state carries over between the steps, so
 * each one sets what it relies on, and depth writes are switched back on after blending. Every
 * call, the destructor included, needs the GL context current.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/interface_batches.h"
#include "engine/runtime/log.h"

namespace engine {

// GL names for one mesh. The struct has no destructor that frees them, so whoever drops an entry
// must delete them first.
struct GlRenderer::GpuMesh {
  std::weak_ptr<const Mesh> source;  // expired: the mesh is gone (its address may be reused)
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
};

// The same arrangement for a picture: the weak pointer watches it without keeping it in memory.
struct GlRenderer::GpuTexture {
  std::weak_ptr<const Picture> source;
  GLuint texture = 0;
};

namespace {

// Towards the light: above, a little to the left and in front of the tower.
const Vec3 kLightDirection = glm::normalize(Vec3(-0.35f, 0.8f, -0.5f));

// DrawMeshes passes three Colors as twelve consecutive floats; padding or another member in Color
// would shift the later accents.
static_assert(sizeof(Color) == 4 * sizeof(float), "accent colours go to GL as an array of vec4");

// A location of -1, which GL returns for a uniform the program does not use, makes the call do
// nothing.
void SetColor(const GlApi& gl, GLint location, const Color& c) {
  const float v[4] = {c.r, c.g, c.b, c.a};
  gl.Uniform4fv(location, 1, v);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(GlProcLoader loader, GlFlavor flavor, int width, int height) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  // On failure the half-built renderer is destroyed here, so the destructor must cope with Init
  // having stopped at any step.
  if (!renderer->Init(loader, flavor, width, height)) return nullptr;
  return renderer;
}

bool GlRenderer::Init(GlProcLoader loader, GlFlavor flavor, int width, int height) {
  // Nothing below may run without the full table, since each call goes through one of its
  // pointers.
  if (!m_gl.Load(loader)) return false;
  LogInfo("render", std::string("GL: ") + reinterpret_cast<const char*>(m_gl.GetString(GL_VERSION)) + ", " +
                        reinterpret_cast<const char*>(m_gl.GetString(GL_RENDERER)));
  // The order of the attribute names fixes their locations. Position, normal and accent as 0, 1
  // and 2 must match Upload, and the blend program's four must match the pointers set below. The
  // sky takes no attributes.
  if (!m_meshProgram.Build(m_gl, flavor, "mesh", shaders::MeshVertex(false), shaders::MeshFragment(false, false),
                           {"aPosition", "aNormal", "aAccent"}) ||
      !m_glossyMeshProgram.Build(m_gl, flavor, "glossy mesh", shaders::MeshVertex(false),
                                 shaders::MeshFragment(true, false), {"aPosition", "aNormal", "aAccent"}) ||
      !m_paintedMeshProgram.Build(m_gl, flavor, "painted mesh", shaders::MeshVertex(true),
                                  shaders::MeshFragment(true, true), {"aPosition", "aNormal", "aAccent"}) ||
      !m_skyProgram.Build(m_gl, flavor, "sky", shaders::kSkyVertex, shaders::kSkyFragment, {}) ||
      !m_blendProgram.Build(m_gl, flavor, "blend", shaders::kBlendVertex, shaders::kBlendFragment,
                            {"aPosition", "aUv", "aColor", "aDisc"}))
    return false;

  // Core GL refuses to draw without a vertex array bound, even when the shader reads no
  // attributes; the sky uses this empty one.
  m_gl.GenVertexArrays(1, &m_emptyVertexArray);
  m_gl.GenVertexArrays(1, &m_blendVertexArray);
  m_gl.GenBuffers(1, &m_blendBuffer);
  m_gl.BindVertexArray(m_blendVertexArray);
  // Bound before the attribute pointers because each pointer records the buffer bound at that
  // moment. The vertex array remembers the layout, and DrawBlended then just refills the buffer.
  m_gl.BindBuffer(GL_ARRAY_BUFFER, m_blendBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(BlendVertex));
  // With a buffer bound, GL reads the pointer argument as a byte offset into it.
  const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  for (GLuint i = 0; i < 4; ++i) m_gl.EnableVertexAttribArray(i);
  m_gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(BlendVertex, position)));
  m_gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(BlendVertex, uv)));
  m_gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(BlendVertex, color)));
  m_gl.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(BlendVertex, disc)));
  m_gl.BindVertexArray(0);

  // CreateTarget reads the size from these members, so they are set first.
  m_width = width;
  m_height = height;
  if (!CreateTarget()) return false;
  CheckErrors("start-up");
  return true;
}

GlRenderer::~GlRenderer() {
  ForgetReleased();
  for (auto& [key, mesh] : m_meshes) {
    m_gl.DeleteVertexArrays(1, &mesh->vertexArray);
    m_gl.DeleteBuffers(1, &mesh->vertexBuffer);
    m_gl.DeleteBuffers(1, &mesh->indexBuffer);
  }
  for (auto& [key, texture] : m_textures) m_gl.DeleteTextures(1, &texture->texture);
  // Null when Load did not find the function or was not reached; no program or buffer was made
  // then, and both caches are empty. After a later failure some names may still be 0, which GL's
  // delete calls ignore.
  if (m_gl.DeleteBuffers) {
    m_gl.DeleteBuffers(1, &m_blendBuffer);
    m_gl.DeleteVertexArrays(1, &m_blendVertexArray);
    m_gl.DeleteVertexArrays(1, &m_emptyVertexArray);
    m_meshProgram.Destroy(m_gl);
    m_glossyMeshProgram.Destroy(m_gl);
    m_paintedMeshProgram.Destroy(m_gl);
    m_skyProgram.Destroy(m_gl);
    m_blendProgram.Destroy(m_gl);
    DestroyTarget();
  }
}

// Makes the colour and depth storage at the current size and leaves the framebuffer bound. It
// overwrites the three names without deleting them, so an existing target has to go through
// DestroyTarget first.
bool GlRenderer::CreateTarget() {
  m_gl.GenFramebuffers(1, &m_framebuffer);
  m_gl.GenRenderbuffers(1, &m_colorBuffer);
  m_gl.GenRenderbuffers(1, &m_depthBuffer);
  m_gl.BindRenderbuffer(GL_RENDERBUFFER, m_colorBuffer);
  m_gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_width, m_height);
  m_gl.BindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
  m_gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_width, m_height);
  m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  m_gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colorBuffer);
  m_gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
  const GLenum status = m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    LogError("render", "offscreen target " + std::to_string(m_width) + " x " + std::to_string(m_height) +
                           " is incomplete (status " + std::to_string(status) + ")");
    return false;
  }
  return true;
}

void GlRenderer::DestroyTarget() {
  m_gl.DeleteFramebuffers(1, &m_framebuffer);
  m_gl.DeleteRenderbuffers(1, &m_colorBuffer);
  m_gl.DeleteRenderbuffers(1, &m_depthBuffer);
  // Zeroed so that a second call deletes nothing.
  m_framebuffer = m_colorBuffer = m_depthBuffer = 0;
}

void GlRenderer::Resize(int width, int height) {
  // A zero or negative size, or the one already in use, keeps the present target and its picture.
  if (width <= 0 || height <= 0 || (width == m_width && height == m_height)) return;
  DestroyTarget();
  m_width = width;
  m_height = height;
  CreateTarget();
}

void GlRenderer::Render(const Camera& camera) {
  // The previous frame's commands go to the driver now: a run that never
  // swaps a window (offscreen pictures, the gallery) would otherwise pile up
  // every frame's vertex buffers in the software rasteriser.
  m_gl.Flush();
  // Runs before any upload of this frame, so a new mesh at a freed address starts from a new
  // entry.
  ForgetReleased();
  const DrawList list = CollectDrawList(camera, Aspect());
  m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  m_gl.Viewport(0, 0, m_width, m_height);
  // glClear obeys the depth mask: with writes off, the old depth values would stay and hide this
  // frame's meshes.
  m_gl.DepthMask(GL_TRUE);
  m_gl.ClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.0f);
  m_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (list.sky) DrawSky(*list.sky);
  DrawMeshes(list);
  // Last, because blending needs the finished opaque colours, and the depth test needs the meshes'
  // depths.
  DrawBlended(list.blended, list.projection * list.view, true);
  CheckErrors("the scene");
}

void GlRenderer::RenderInterface(const ui::DrawList& list) {
  const InterfaceBatches batches = BuildInterfaceBatches(list);
  // There is no clear here, so the interface lands on top of what Render left in the target.
  m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  m_gl.Viewport(0, 0, m_width, m_height);
  // Interface positions are target pixels from the bottom-left corner. At width 1080, x = 270
  // becomes 270 / 1080 * 2 - 1 = -0.5.
  const Mat4 pixels = glm::ortho(0.0f, static_cast<float>(m_width), 0.0f, static_cast<float>(m_height), -1.0f, 1.0f);
  DrawBlended(batches.batches, pixels, false);
  CheckErrors("the interface");
}

void GlRenderer::DrawSky(const SkyGradient& sky) {
  // With the depth test off GL writes no depth either, so the sky cannot hide a mesh.
  m_gl.Disable(GL_DEPTH_TEST);
  m_gl.Disable(GL_BLEND);
  m_gl.UseProgram(m_skyProgram.Id());
  SetColor(m_gl, m_skyProgram.Uniform(m_gl, "uTop"), sky.top);
  SetColor(m_gl, m_skyProgram.Uniform(m_gl, "uBottom"), sky.bottom);
  m_gl.BindVertexArray(m_emptyVertexArray);
  // Vertex ids 0, 1 and 2 become the clip corners (-1, -1), (3, -1) and (-1, 3), one triangle that
  // covers the whole target.
  m_gl.DrawArrays(GL_TRIANGLES, 0, 3);
}

// Opaque meshes first, the plain ones, then the glossy ones, then the ones
// with smooth accent edges (one program each), then the translucent ones
// blended over them, depth tested but not written.
void GlRenderer::DrawMeshes(const DrawList& list) {
  m_gl.Enable(GL_DEPTH_TEST);
  m_gl.DepthFunc(GL_LEQUAL);
  m_gl.DepthMask(GL_TRUE);
  m_gl.Disable(GL_BLEND);
  const Mat4 viewProjection = list.projection * list.view;
  // Draws the meshes that `wanted` accepts with one program. The program is bound and its uniforms
  // looked up at the first match, so a pass with no match makes no GL call. Light and viewer
  // direction are the same for all meshes and are set once per pass.
  const auto pass = [&](const GlProgram& program, auto&& wanted) {
    bool started = false;
    GLint mvp = -1, normalMatrix = -1, color = -1, accents = -1, gloss = -1, rim = -1, lit = -1;
    for (const MeshDraw& d : list.meshes) {
      if (!wanted(d)) continue;
      if (!started) {
        started = true;
        m_gl.UseProgram(program.Id());
        mvp = program.Uniform(m_gl, "uModelViewProjection");
        normalMatrix = program.Uniform(m_gl, "uNormalMatrix");
        color = program.Uniform(m_gl, "uColor");
        accents = program.Uniform(m_gl, "uAccents");
        gloss = program.Uniform(m_gl, "uGloss");
        rim = program.Uniform(m_gl, "uRim");
        lit = program.Uniform(m_gl, "uLit");
        m_gl.Uniform3fv(program.Uniform(m_gl, "uLightDirection"), 1, &kLightDirection.x);
        m_gl.Uniform3fv(program.Uniform(m_gl, "uTowardsViewer"), 1, &list.towardsViewer.x);
      }
      // Must come before BindVertexArray below: an upload ends with no vertex array bound.
      const GpuMesh& gpu = Upload(d.mesh);
      const Mat4 m = viewProjection * d.model;
      // The inverse transpose keeps normals perpendicular under uneven scale. Stretching x by 2
      // halves a normal's x, where the model matrix itself would double it and tilt the shading.
      // The shader drops the translation by taking the mat3 part.
      const Mat4 n = glm::transpose(glm::inverse(d.model));
      m_gl.UniformMatrix4fv(mvp, 1, GL_FALSE, &m[0][0]);
      m_gl.UniformMatrix4fv(normalMatrix, 1, GL_FALSE, &n[0][0]);
      SetColor(m_gl, color, d.color);
      m_gl.Uniform4fv(accents, 3, &d.accents[0].r);
      SetColor(m_gl, gloss, d.gloss);
      SetColor(m_gl, rim, d.rim);
      m_gl.Uniform1f(lit, d.shader == ShaderKind::Lit ? 1.0f : 0.0f);
      m_gl.BindVertexArray(gpu.vertexArray);
      // The null pointer means offset 0 in the index buffer that the vertex array remembers.
      m_gl.DrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }
  };
  // Smooth accent edges are tested first and excluded from the other two groups, so each mesh
  // falls into exactly one. The painted program is also built glossy, so gloss and rim still show
  // on such a mesh.
  const auto painted = [](const MeshDraw& d) { return d.mesh->smoothAccentEdges; };
  const auto glossy = [&](const MeshDraw& d) { return !painted(d) && (d.gloss.a > 0.0f || d.rim.a > 0.0f); };
  const auto plain = [&](const MeshDraw& d) { return !painted(d) && !glossy(d); };
  pass(m_meshProgram, [&](const MeshDraw& d) { return !d.Translucent() && plain(d); });
  pass(m_glossyMeshProgram, [&](const MeshDraw& d) { return !d.Translucent() && glossy(d); });
  pass(m_paintedMeshProgram, [&](const MeshDraw& d) { return !d.Translucent() && painted(d); });
  // Returning here leaves blending off and depth writes on, the same state as after the
  // translucent passes.
  if (std::ranges::none_of(list.meshes, &MeshDraw::Translucent)) return;
  m_gl.Enable(GL_BLEND);
  m_gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  m_gl.DepthMask(GL_FALSE);
  pass(m_meshProgram, [&](const MeshDraw& d) { return d.Translucent() && plain(d); });
  pass(m_glossyMeshProgram, [&](const MeshDraw& d) { return d.Translucent() && glossy(d); });
  pass(m_paintedMeshProgram, [&](const MeshDraw& d) { return d.Translucent() && painted(d); });
  m_gl.DepthMask(GL_TRUE);
  m_gl.Disable(GL_BLEND);
}

void GlRenderer::DrawBlended(const std::vector<BlendBatch>& batches, const Mat4& viewProjection, bool depthTested) {
  if (batches.empty()) return;
  // Scene triangles are hidden by meshes in front of them; interface triangles ignore depth and
  // cover one another in list order.
  if (depthTested) m_gl.Enable(GL_DEPTH_TEST);
  else m_gl.Disable(GL_DEPTH_TEST);
  m_gl.DepthMask(GL_FALSE);
  m_gl.Enable(GL_BLEND);
  // Alpha keeps adding up towards opaque, so a read-back frame is opaque where the sky is.
  m_gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  m_gl.UseProgram(m_blendProgram.Id());
  m_gl.UniformMatrix4fv(m_blendProgram.Uniform(m_gl, "uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
  // The sampler reads texture unit 0, the unit made active below. TextureFor also binds on the
  // active unit, so that has to be set before the loop.
  m_gl.Uniform1i(m_blendProgram.Uniform(m_gl, "uTexture"), 0);
  const GLint textured = m_blendProgram.Uniform(m_gl, "uTextured");
  m_gl.ActiveTexture(GL_TEXTURE0);
  m_gl.BindVertexArray(m_blendVertexArray);
  m_gl.BindBuffer(GL_ARRAY_BUFFER, m_blendBuffer);
  for (const BlendBatch& batch : batches) {
    if (batch.vertices.empty()) continue;
    // Name 0 stands for no picture; uTextured is then 0 and the shader multiplies by white instead
    // of the sample.
    const GLuint texture = batch.texture ? TextureFor(batch.texture) : 0;
    m_gl.BindTexture(GL_TEXTURE_2D, texture);
    m_gl.Uniform1f(textured, texture ? 1.0f : 0.0f);
    // Each batch replaces the whole contents of the one shared buffer. Earlier draws are
    // unaffected, since GL carries out commands as if in order.
    m_gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(BlendVertex)),
                    batch.vertices.data(), GL_STREAM_DRAW);
    m_gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
  }
  // Depth writes return for the next clear; blending stays on, and the sky and mesh steps switch
  // it off themselves.
  m_gl.DepthMask(GL_TRUE);
}

// Returns the GPU copy, uploading on first use. While the mesh lives the copy is reused unchecked,
// so edits to its data after that do not reach the screen.
const GlRenderer::GpuMesh& GlRenderer::Upload(const MeshRef& mesh) {
  std::unique_ptr<GpuMesh>& slot = m_meshes[mesh.get()];
  if (slot && !slot->source.expired()) return *slot;
  // An entry whose mesh has expired keeps its GL names and is refilled below for the new mesh at
  // the same address.
  if (!slot) {
    slot = std::make_unique<GpuMesh>();
    m_gl.GenVertexArrays(1, &slot->vertexArray);
    m_gl.GenBuffers(1, &slot->vertexBuffer);
    m_gl.GenBuffers(1, &slot->indexBuffer);
  }
  slot->source = mesh;
  std::vector<float> interleaved;
  interleaved.reserve(mesh->VertexCount() * 9);
  // Accents count only when there is one per vertex; otherwise the weights are zero and the main
  // colour shows alone.
  const bool painted = mesh->accents.size() == mesh->VertexCount();
  for (size_t i = 0; i < mesh->VertexCount(); ++i) {
    const Vec3& p = mesh->positions[i];
    const Vec3& n = mesh->normals[i];
    const Vec3 a = painted ? mesh->accents[i] : Vec3(0.0f);
    // Nine floats per vertex: position at byte 0, normal at 12, accent at 24, with a stride of 36.
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, a.x, a.y, a.z});
  }
  m_gl.BindVertexArray(slot->vertexArray);
  m_gl.BindBuffer(GL_ARRAY_BUFFER, slot->vertexBuffer);
  m_gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                  GL_STATIC_DRAW);
  // The index buffer binding is part of the vertex array, so it must be made while that array is
  // bound.
  m_gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->indexBuffer);
  m_gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                  mesh->indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(9 * sizeof(float));
  for (GLuint i = 0; i < 3; ++i) {
    m_gl.EnableVertexAttribArray(i);
    m_gl.VertexAttribPointer(i, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * i * sizeof(float)));
  }
  // Unbound so that later index buffer bindings cannot alter this mesh's array.
  m_gl.BindVertexArray(0);
  slot->indexCount = static_cast<GLsizei>(mesh->indices.size());
  return *slot;
}

// Works like Upload, for pictures. A cached texture is returned without being bound, so the caller
// binds the result itself.
GLuint GlRenderer::TextureFor(const std::shared_ptr<const Picture>& picture) {
  std::unique_ptr<GpuTexture>& slot = m_textures[picture.get()];
  if (slot && !slot->source.expired()) return slot->texture;
  if (!slot) {
    slot = std::make_unique<GpuTexture>();
    m_gl.GenTextures(1, &slot->texture);
  }
  slot->source = picture;
  m_gl.BindTexture(GL_TEXTURE_2D, slot->texture);
  m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Picture rows are top first; texture coordinates follow them (v = 0 at the top).
  m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width, picture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture->rgba.data());
  // There are no mipmaps, and GL's default minifying filter expects them; without this line the
  // texture would count as incomplete.
  m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping stops the linear filter from mixing in the opposite edge at the border.
  m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return slot->texture;
}

// GPU copies of meshes and pictures nobody holds any more are freed, so a
// level's ring pieces do not pile up across levels.
void GlRenderer::ForgetReleased() {
  for (auto it = m_meshes.begin(); it != m_meshes.end();) {
    if (it->second->source.expired()) {
      // The GL names are deleted before the erase, which destroys the struct that holds them.
      m_gl.DeleteVertexArrays(1, &it->second->vertexArray);
      m_gl.DeleteBuffers(1, &it->second->vertexBuffer);
      m_gl.DeleteBuffers(1, &it->second->indexBuffer);
      it = m_meshes.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    if (it->second->source.expired()) {
      m_gl.DeleteTextures(1, &it->second->texture);
      it = m_textures.erase(it);
    } else {
      ++it;
    }
  }
}

Picture GlRenderer::ReadPixels() {
  Picture picture;
  picture.width = m_width;
  picture.height = m_height;
  const size_t row = static_cast<size_t>(m_width) * 4;
  // GL returns the bottom row first while Picture keeps the top row first, so the rows are copied
  // in reverse: at height 4, picture row 0 comes from row 3 here.
  std::vector<uint8_t> bottomFirst(row * static_cast<size_t>(m_height));
  m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  m_gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  m_gl.ReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
  picture.rgba.resize(bottomFirst.size());
  for (int y = 0; y < m_height; ++y)
    std::memcpy(&picture.rgba[static_cast<size_t>(y) * row], &bottomFirst[static_cast<size_t>(m_height - 1 - y) * row],
                row);
  CheckErrors("reading pixels");
  return picture;
}

// Copies the target to framebuffer 0, the window's, stretching it when the sizes differ. Swapping
// the window is left to the caller.
void GlRenderer::Present(int drawableWidth, int drawableHeight) {
  m_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
  m_gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  m_gl.BlitFramebuffer(0, 0, m_width, m_height, 0, 0, drawableWidth, drawableHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  CheckErrors("presenting");
}

// Reported once: a driver that fails every frame would otherwise flood the log.
void GlRenderer::CheckErrors(const char* where) {
  // The error is fetched before the flag is tested, so it is cleared even when not logged. GL
  // keeps it until asked, so `where` names the step that noticed it, and the cause may lie
  // earlier.
  const GLenum error = m_gl.GetError();
  if (error == GL_NO_ERROR || m_reportedError) return;
  m_reportedError = true;
  LogError("render", std::string("GL error ") + std::to_string(error) + " while drawing " + where);
}

}  // namespace engine
