#pragma once
// A linked shader program and the GLSL it is built from. The sources are
// written once in GLSL ES 3.00 and given the desktop 3.30 header when the
// context is desktop GL.
#include <string>
#include <string_view>

#include "engine/render/gl_api.h"

namespace engine {

enum class GlFlavor { Es3, Core33 };

class GlProgram {
 public:
  // Attributes are bound to the locations given by their order in `attributes`.
  // Returns false (and logs the compiler's message) when it does not build.
  bool Build(const GlApi& gl, GlFlavor flavor, std::string_view name, std::string_view vertex,
             std::string_view fragment, std::initializer_list<const char*> attributes);
  void Destroy(const GlApi& gl);

  GLuint Id() const { return m_program; }
  GLint Uniform(const GlApi& gl, const char* name) const { return gl.GetUniformLocation(m_program, name); }

 private:
  GLuint m_program = 0;
};

// The renderer's programs.
namespace shaders {
// Smooth accents: for a mesh with smooth accent edges (Mesh::smoothAccentEdges).
std::string MeshVertex(bool smoothAccents);
// Glossy: with the material's highlight and rim outline.
std::string MeshFragment(bool glossy, bool smoothAccents);
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kBlendVertex;
extern const char* const kBlendFragment;
}  // namespace shaders

}  // namespace engine
