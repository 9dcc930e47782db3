/*
 * Checks a picture's size, then hands it to stb_image_write, whose implementation is compiled into
 * this source.
 */
#include "engine/render/png_writer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/runtime/log.h"

namespace engine {

bool WritePng(const Picture& picture, const std::string& path) {
  // The encoder reads height rows of width * 4 bytes, so a shorter buffer would be read past its
  // end.
  const bool sized =
      picture.width > 0 && picture.height > 0 &&
      picture.rgba.size() == static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
  if (sized && stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4))
    return true;
  LogError("render", "screenshot '" + path + "' not written" + (sized ? "" : " (empty picture)"));
  return false;
}

}  // namespace engine
