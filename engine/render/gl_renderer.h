#pragma once
// Draws frames with OpenGL ES 3.0 (or desktop GL 3.3) into an offscreen
// target of the renderer's size; Present() copies it to the window. Drawing
// into our own target keeps ReadPixels exact whatever the window is doing
// (hidden, resized, offscreen), and the screenshot is what the player saw.
//
// Order of a frame: clear, sky gradient, opaque meshes (depth tested), glass
// meshes (translucent: blended, depth tested, not written),
// blended splats, trails and particles (depth tested, not written), then the
// interface on top (RenderInterface).
#include <memory>
#include <unordered_map>

#include "engine/render/gl_api.h"
#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"

namespace engine {

class GlRenderer final : public Renderer {
 public:
  // Needs the window's GL context current. Null, with the reason logged,
  // when a function is missing, a shader does not build or the target
  // cannot be made.
  static std::unique_ptr<GlRenderer> Create(GlProcLoader loader, GlFlavor flavor, int width, int height);
  ~GlRenderer() override;

  void Render(const Camera& camera) override;
  void RenderInterface(const ui::DrawList& list) override;
  Picture ReadPixels() override;
  int Width() const override { return m_width; }
  int Height() const override { return m_height; }
  void Resize(int width, int height) override;
  // Copies the frame to the window's framebuffer, scaled to its drawable size.
  void Present(int drawableWidth, int drawableHeight);

  const GlApi& Api() const { return m_gl; }

 private:
  struct GpuMesh;
  struct GpuTexture;

  GlRenderer() = default;
  bool Init(GlProcLoader loader, GlFlavor flavor, int width, int height);
  bool CreateTarget();
  void DestroyTarget();
  void DrawSky(const SkyGradient& sky);
  void DrawMeshes(const DrawList& list);
  void DrawBlended(const std::vector<BlendBatch>& batches, const Mat4& viewProjection, bool depthTested);
  const GpuMesh& Upload(const MeshRef& mesh);
  GLuint TextureFor(const std::shared_ptr<const Picture>& picture);
  void ForgetReleased();
  void CheckErrors(const char* where);

  GlApi m_gl;
  int m_width = 0;
  int m_height = 0;
  GLuint m_framebuffer = 0;
  GLuint m_colorBuffer = 0;
  GLuint m_depthBuffer = 0;
  GLuint m_emptyVertexArray = 0;  // the sky draws from gl_VertexID alone
  GLuint m_blendVertexArray = 0;
  GLuint m_blendBuffer = 0;
  GlProgram m_meshProgram;
  GlProgram m_glossyMeshProgram;
  GlProgram m_paintedMeshProgram;  // glossy, with smooth accent edges
  GlProgram m_skyProgram;
  GlProgram m_blendProgram;
  std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> m_meshes;
  std::unordered_map<const Picture*, std::unique_ptr<GpuTexture>> m_textures;
  bool m_reportedError = false;
};

}  // namespace engine
