#pragma once
// Decoded pictures: 8-bit RGBA rows, top row first.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

enum class PictureStatus {
  Decoded,
  NotAPicture,  // not a PNG or JPEG file, or a damaged one
  TooLarge,     // its header claims more than kMaxPictureSide pixels on a side
};

// Pictures come from outside (the host layer, asset files); a header may
// claim any size, and decoding is refused before any pixel memory is taken.
// 4096 x 4096 RGBA is 64 MiB, the most one picture may cost.
inline constexpr int kMaxPictureSide = 4096;

struct PictureResult {
  PictureStatus status = PictureStatus::NotAPicture;
  std::shared_ptr<const Picture> picture;  // set exactly when Decoded
};

// Decodes PNG or JPEG file bytes. A refusal is logged under `source`.
PictureResult DecodePicture(std::span<const uint8_t> bytes, std::string_view source);

// Reads and decodes a picture file; a missing file reads as NotAPicture.
PictureResult LoadPictureFile(const std::string& path);

}  // namespace engine
