/*
 * Turns PNG or JPEG bytes into a shared RGBA picture. Loading a file reads all of it into memory
 * and hands it to the same decoder, so both routes pass the same checks in the same order: byte
 * count, header, claimed size, then pixels. A step that fails logs under the caller's source and
 * returns a result without a picture.
 */
#include "engine/image/picture.h"

#include <climits>
#include <fstream>
#include <iterator>

#include "engine/runtime/log.h"

// Only the two formats the host layer and the assets use. stb's own size cap
// stays at its default so that the header check below sees the claimed size
// and can say what was refused.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace engine {

PictureResult DecodePicture(std::span<const uint8_t> bytes, std::string_view source) {
  // stb takes the length as an int, so a longer span would be cut by the cast below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    LogWarning("image", std::string(source) + ": no picture (" + std::to_string(bytes.size()) + " bytes)");
    return {};
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    LogWarning("image", std::string(source) + ": not a PNG or JPEG picture");
    return {};
  }
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    LogWarning("image", std::string(source) + ": picture of " + std::to_string(width) + " x " + std::to_string(height) +
                            " refused, the limit is " + std::to_string(kMaxPictureSide) + " on a side");
    return {PictureStatus::TooLarge, nullptr};
  }
  // The last argument makes stb expand the pixels to four channels, while `channels` receives the
  // count in the file: a grey 10 x 10 picture still yields 400 bytes.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (!pixels) {
    LogWarning("image", std::string(source) + ": damaged picture (" + stbi_failure_reason() + ")");
    return {};
  }
  auto picture = std::make_shared<Picture>();
  picture->width = width;
  picture->height = height;
  // Widened before multiplying; the copy lets stb's own buffer be freed right after.
  picture->rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  stbi_image_free(pixels);
  return {PictureStatus::Decoded, std::move(picture)};
}

PictureResult LoadPictureFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    LogWarning("image", path + ": cannot be read");
    return {};
  }
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return DecodePicture(bytes, path);
}

}  // namespace engine
