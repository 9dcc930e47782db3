#include "engine/render/gl_program.h"

#include <vector>

#include "engine/runtime/log.h"

namespace engine {

namespace {

// Positions are worked out at full precision (the vertex stage's own default
// in GL ES): at medium precision, which drivers may run as 16-bit floats,
// a coordinate near 1920 pixels is only a pixel exact and interface edges
// move by one. Colours may stay at medium precision.
std::string_view Header(GlFlavor flavor, GLenum stage) {
  if (flavor != GlFlavor::Es3) return "#version 330 core\n";
  return stage == GL_VERTEX_SHADER ? "#version 300 es\nprecision highp float;\n"
                                   : "#version 300 es\nprecision mediump float;\n";
}

GLuint Compile(const GlApi& gl, GLenum stage, GlFlavor flavor, std::string_view name, std::string_view body) {
  const std::string source = std::string(Header(flavor, stage)) + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = gl.CreateShader(stage);
  gl.ShaderSource(shader, 1, &text, nullptr);
  gl.CompileShader(shader);
  GLint ok = GL_FALSE;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char message[1024] = {};
  gl.GetShaderInfoLog(shader, sizeof message, nullptr, message);
  LogError("render", "shader '" + std::string(name) + "' does not compile: " + message);
  gl.DeleteShader(shader);
  return 0;
}

}  // namespace

bool GlProgram::Build(const GlApi& gl, GlFlavor flavor, std::string_view name, std::string_view vertex,
                      std::string_view fragment, std::initializer_list<const char*> attributes) {
  // Both stages compile before either is checked, so errors in both are logged at once.
  const GLuint vs = Compile(gl, GL_VERTEX_SHADER, flavor, name, vertex);
  const GLuint fs = Compile(gl, GL_FRAGMENT_SHADER, flavor, name, fragment);
  if (!vs || !fs) {
    if (vs) gl.DeleteShader(vs);
    if (fs) gl.DeleteShader(fs);
    return false;
  }
  // Overwrites the old id, so Destroy an earlier program before building again.
  m_program = gl.CreateProgram();
  gl.AttachShader(m_program, vs);
  gl.AttachShader(m_program, fs);
  GLuint location = 0;
  // Locations take effect at link time, so they must be bound before LinkProgram. The first name
  // gets 0, the next 1.
  for (const char* attribute : attributes) gl.BindAttribLocation(m_program, location++, attribute);
  gl.LinkProgram(m_program);
  // The shaders are still attached, so GL only marks them here and frees them along with the
  // program.
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = GL_FALSE;
  gl.GetProgramiv(m_program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  char message[1024] = {};
  gl.GetProgramInfoLog(m_program, sizeof message, nullptr, message);
  LogError("render", "shader '" + std::string(name) + "' does not link: " + message);
  Destroy(gl);
  return false;
}

// Needs the program's context to be current. Resetting the id makes a second call do nothing.
void GlProgram::Destroy(const GlApi& gl) {
  if (m_program) gl.DeleteProgram(m_program);
  m_program = 0;
}

namespace shaders {

// Lighting: one directional light from above and in front, wrapped so that
// faces turned away still read as the surface colour rather than black;
// bright and flat, the way a casual game looks. The accent weights mix the
// material's accent colours into the main one, once per triangle (a
// painted mesh keeps one weight over each band, so nothing is interpolated),
// or, for a mesh with smooth accent edges, per pixel (see MeshFragment);
// gloss adds a highlight where the surface mirrors the light towards the
// viewer; the rim is an outline along the silhouette, drawn over the lit
// surface.
std::string MeshVertex(bool smoothAccents) {
  std::string source = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec3 aAccent;
uniform mat4 uModelViewProjection;
uniform mat4 uNormalMatrix;
out vec3 vNormal;
)";
  // The colours are mixed in one stage only: a uniform declared in both
  // must have one precision, and the stages' defaults differ.
  source += smoothAccents ? "out vec3 vAccent;\n"
                          : "uniform vec4 uColor;\nuniform vec4 uAccents[3];\nflat out vec4 vColor;\n";
  source += R"(
void main() {
  vNormal = mat3(uNormalMatrix) * aNormal;
)";
  source += smoothAccents
                ? "  vAccent = aAccent;\n"
                : "  vColor = uColor * (1.0 - aAccent.x - aAccent.y - aAccent.z) + uAccents[0] * aAccent.x +\n"
                  "           uAccents[1] * aAccent.y + uAccents[2] * aAccent.z;\n";
  return source + R"(
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
)";
}

// The highlight's two powers cost a software rasteriser dearly over a whole
// tower, so only the meshes whose material asks for them (the ball, the
// glass) take the glossy variant. With smooth accents each weight, blended
// across the triangle, is cut at one half into an edge one pixel wide
// (fwidth: how much the weight changes from this pixel to the next), so a
// painted outline stays crisp and smooth however large the mesh is drawn.
std::string MeshFragment(bool glossy, bool smoothAccents) {
  std::string source = R"(
in vec3 vNormal;
uniform vec4 uGloss;
uniform vec4 uRim;
uniform vec3 uLightDirection;
uniform vec3 uTowardsViewer;
uniform float uLit;
out vec4 fragColor;
)";
  if (smoothAccents)
    source += R"(
in vec3 vAccent;
uniform vec4 uColor;
uniform vec4 uAccents[3];
void main() {
  vec3 w = clamp((vAccent - 0.5) / max(fwidth(vAccent), vec3(0.0001)) + 0.5, 0.0, 1.0);
  w.y *= 1.0 - w.z;  // the higher accent over the lower
  w.x *= 1.0 - w.y - w.z;
  vec4 base = uColor * max(1.0 - w.x - w.y - w.z, 0.0) + uAccents[0] * w.x + uAccents[1] * w.y + uAccents[2] * w.z;
)";
  else
    source += R"(
flat in vec4 vColor;
void main() {
  vec4 base = vColor;
)";
  source += R"(
  vec3 n = normalize(vNormal);
  float wrap = dot(n, uLightDirection) * 0.5 + 0.5;
  float shade = mix(1.0, 0.55 + 0.55 * wrap, uLit);
  vec3 rgb = base.rgb * shade;
  float alpha = base.a;
)";
  if (glossy)
    source += R"(
  vec3 halfway = normalize(uLightDirection + uTowardsViewer);
  float highlight = pow(max(dot(n, halfway), 0.0), 96.0) * uGloss.a;
  // The rim covers the surface where it turns edge-on to the viewer (on a
  // sphere, the outer eighth of its radius, solid over the outer 7.5%), so
  // it reads as a line however bright or dark what lies behind it is.
  float edge = (1.0 - smoothstep(0.38, 0.5, abs(dot(n, uTowardsViewer)))) * uRim.a;
  rgb = mix(rgb, uRim.rgb, edge) + uGloss.rgb * highlight;
  alpha += highlight;
)";
  return source + R"(
  fragColor = vec4(min(rgb, vec3(1.0)), min(alpha, 1.0));
}
)";
}

// One triangle covering the screen, made from the vertex index.
const char* const kSkyVertex = R"(
out float vHeight;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vHeight = corner.y;  // 0 at the bottom edge, 1 at the top
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The sky triangle reaches past the screen to (3, -1) and (-1, 3), where vHeight is 2 at the top
// vertex; within the screen it runs from 0 to 1.
const char* const kSkyFragment = R"(
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() { fragColor = mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0)); }
)";

const char* const kBlendVertex = R"(
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
in float aDisc;
uniform mat4 uViewProjection;
out vec2 vUv;
flat out vec4 vColor;
out float vDisc;
void main() {
  vUv = aUv;
  vColor = aColor;
  vDisc = aDisc;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Texture coordinates at full precision: an interface picture drawn one
// texel to a pixel must sample each texel at its centre.
const char* const kBlendFragment = R"(
in highp vec2 vUv;
flat in vec4 vColor;
in float vDisc;
uniform sampler2D uTexture;
uniform float uTextured;
out vec4 fragColor;
void main() {
  vec4 color = vColor * mix(vec4(1.0), texture(uTexture, vUv), uTextured);
  float edge = 1.0 - smoothstep(0.4, 0.5, length(vUv - vec2(0.5)));
  color.a *= mix(1.0, edge, vDisc);
  fragColor = color;
}
)";

}  // namespace shaders

}  // namespace engine
