/*
 * Fills the GlApi table through the given loader, one "gl"-prefixed name at a time. A missing
 * function does not stop the loop, so one run logs every absent name before returning false.
 */
#include "engine/render/gl_api.h"

#include <string>

#include "engine/runtime/log.h"

namespace engine {

bool GlApi::Load(GlProcLoader loader) {
  bool complete = true;
#define ENGINE_GL_LOAD(type, name)                                         \
  name = reinterpret_cast<type>(loader("gl" #name));                       \
  if (!name) {                                                             \
    LogError("render", std::string("GL function gl" #name " is missing")); \
    complete = false;                                                      \
  }
  ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
  return complete;
}

}  // namespace engine
