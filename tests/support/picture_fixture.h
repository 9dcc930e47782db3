#pragma once
// Small encoded pictures for the image paths: a real PNG and JPEG made on
// the spot, and a PNG whose header claims a size it does not have.
#include <cstdint>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace picturefixture {

inline void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

inline std::vector<uint8_t> Pixels(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7);
  return rgba;
}

inline std::vector<uint8_t> Png(int width, int height) {
  std::vector<uint8_t> out;
  const auto rgba = Pixels(width, height);
  stbi_write_png_to_func(&Append, &out, width, height, 4, rgba.data(), width * 4);
  return out;
}

inline std::vector<uint8_t> Jpeg(int width, int height) {
  std::vector<uint8_t> out;
  const auto rgba = Pixels(width, height);
  stbi_write_jpg_to_func(&Append, &out, width, height, 4, rgba.data(), 90);
  return out;
}

// A valid 2 x 2 PNG whose header then claims width x height: the pixel
// data behind it is far too small, as in a hostile file.
inline std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = Png(2, 2);
  // Signature (8), chunk length (4), "IHDR" (4), then width and height big-endian.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
  }
  return png;
}

}  // namespace picturefixture
