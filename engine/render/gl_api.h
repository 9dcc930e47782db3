/*
 * Keeps the GL entry points in one macro list that is expanded twice: in GlApi to declare a
 * pointer per row, and in GlApi::Load to look each one up by name. A new function therefore needs
 * one row here, and both places follow. The renderer owns a GlApi, loads it before its first GL
 * call and hands it by const reference to GlProgram, so GL calls go through this table rather than
 * through linked symbols. The types with a trailing underscore are this header's own aliases; the
 * others come from the SDL header.
 */
#pragma once
// The OpenGL ES 3.0 functions the renderer uses (all also in GL 3.3 core),
// looked up at run time through the window layer's loader, so nothing links
// against a GL library and the same code runs on Android's GLES and Mesa.
#include <SDL_opengl.h>

namespace engine {

using GlProcLoader = void* (*)(const char* name);

// X(type of the function pointer, name without the gl prefix)
#define ENGINE_GL_FUNCTIONS(X)                                 \
  X(PFNGLGETSTRINGPROC_, GetString)                            \
  X(PFNGLGETERRORPROC_, GetError)                              \
  X(PFNGLVIEWPORTPROC_, Viewport)                              \
  X(PFNGLCLEARCOLORPROC_, ClearColor)                          \
  X(PFNGLCLEARPROC_, Clear)                                    \
  X(PFNGLFINISHPROC_, Finish)                                  \
  X(PFNGLFLUSHPROC_, Flush)                                    \
  X(PFNGLENABLEPROC_, Enable)                                  \
  X(PFNGLDISABLEPROC_, Disable)                                \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)             \
  X(PFNGLDEPTHMASKPROC_, DepthMask)                            \
  X(PFNGLDEPTHFUNCPROC_, DepthFunc)                            \
  X(PFNGLCREATESHADERPROC, CreateShader)                       \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
  X(PFNGLDELETESHADERPROC, DeleteShader)                       \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
  X(PFNGLATTACHSHADERPROC, AttachShader)                       \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)           \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)               \
  X(PFNGLUNIFORM4FVPROC, Uniform4fv)                           \
  X(PFNGLUNIFORM3FVPROC, Uniform3fv)                           \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                             \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
  X(PFNGLBUFFERDATAPROC, BufferData)                           \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                 \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)           \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                 \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
  X(PFNGLDRAWELEMENTSPROC_, DrawElements)                      \
  X(PFNGLDRAWARRAYSPROC_, DrawArrays)                          \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                 \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)           \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                 \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer) \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)   \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)               \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)         \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)               \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)         \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                 \
  X(PFNGLREADPIXELSPROC_, ReadPixels)                          \
  X(PFNGLPIXELSTOREIPROC_, PixelStorei)                        \
  X(PFNGLGENTEXTURESPROC_, GenTextures)                        \
  X(PFNGLDELETETEXTURESPROC_, DeleteTextures)                  \
  X(PFNGLBINDTEXTUREPROC_, BindTexture)                        \
  X(PFNGLTEXIMAGE2DPROC_, TexImage2D)                          \
  X(PFNGLTEXPARAMETERIPROC_, TexParameteri)                    \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)

// GL 1.x entry points have no pointer types in the headers; these stand in.
using PFNGLGETSTRINGPROC_ = const GLubyte*(APIENTRYP)(GLenum);
using PFNGLGETERRORPROC_ = GLenum(APIENTRYP)();
using PFNGLVIEWPORTPROC_ = void(APIENTRYP)(GLint, GLint, GLsizei, GLsizei);
using PFNGLCLEARCOLORPROC_ = void(APIENTRYP)(GLfloat, GLfloat, GLfloat, GLfloat);
using PFNGLCLEARPROC_ = void(APIENTRYP)(GLbitfield);
using PFNGLFINISHPROC_ = void(APIENTRYP)();
using PFNGLFLUSHPROC_ = void(APIENTRYP)();
using PFNGLENABLEPROC_ = void(APIENTRYP)(GLenum);
using PFNGLDISABLEPROC_ = void(APIENTRYP)(GLenum);
using PFNGLDEPTHMASKPROC_ = void(APIENTRYP)(GLboolean);
using PFNGLDEPTHFUNCPROC_ = void(APIENTRYP)(GLenum);
using PFNGLDRAWELEMENTSPROC_ = void(APIENTRYP)(GLenum, GLsizei, GLenum, const void*);
using PFNGLDRAWARRAYSPROC_ = void(APIENTRYP)(GLenum, GLint, GLsizei);
using PFNGLREADPIXELSPROC_ = void(APIENTRYP)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
using PFNGLPIXELSTOREIPROC_ = void(APIENTRYP)(GLenum, GLint);
using PFNGLGENTEXTURESPROC_ = void(APIENTRYP)(GLsizei, GLuint*);
using PFNGLDELETETEXTURESPROC_ = void(APIENTRYP)(GLsizei, const GLuint*);
using PFNGLBINDTEXTUREPROC_ = void(APIENTRYP)(GLenum, GLuint);
using PFNGLTEXIMAGE2DPROC_ = void(APIENTRYP)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                                             const void*);
using PFNGLTEXPARAMETERIPROC_ = void(APIENTRYP)(GLenum, GLenum, GLint);

// Members are plain function pointers, called like functions: gl.CreateShader(stage). They are
// null until Load runs, and after a Load that returned false the missing ones are still null, so
// calling through them is undefined behaviour; GlRenderer::Init stops at that point. The table
// holds addresses and owns no GL object, so destroying or copying it frees and duplicates nothing
// on the GPU. On some platforms the addresses belong to the context that was current during the
// lookup, so a new context calls for a new Load.
struct GlApi {
// Each row becomes one member: X(PFNGLCLEARPROC_, Clear) turns into "PFNGLCLEARPROC_ Clear =
// nullptr;". Load turns the same row into a lookup of "glClear", so the name must match GL's
// spelling exactly, without the prefix. A misspelt name still compiles and shows up as a missing
// function at run time.
#define ENGINE_GL_DECLARE(type, name) type name = nullptr;
  // The aliases must be declared before this point, not before the list itself: a macro's body is
  // resolved where it is expanded. The helper is undefined right after, so it does not reach files
  // that include this header, while the list stays defined for gl_api.cpp.
  ENGINE_GL_FUNCTIONS(ENGINE_GL_DECLARE)
#undef ENGINE_GL_DECLARE

  // Looks every function up; false, with the missing name logged, when one is absent.
  bool Load(GlProcLoader loader);
};

}  // namespace engine
