#pragma once
// Pictures the interface draws, by id: sprites named by resource path and
// raw RGBA pictures made at run time (a downloaded advertisement image).
// The renderer uploads them; this table only knows what they are and, once
// someone who decoded them says so, their size in pixels and the borders a
// sliced image cuts them at.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/slice_borders.h"

namespace engine::ui {

using PictureId = uint32_t;  // 0 is no picture

struct PictureInfo {
  std::string path;  // empty for raw pictures
  int width = 0;     // 0 while unknown
  int height = 0;
  SliceBorders borders;       // none until decoded; raw pictures have none
  std::vector<uint8_t> rgba;  // raw pictures only: width * height * 4 bytes
};

class Pictures {
 public:
  // The id of the sprite at `path` (the same id every time); empty path: no picture.
  static PictureId FromPath(std::string_view path);
  // A raw picture; pixels that do not match the size are refused (logged, id 0).
  static PictureId AddRgba(int width, int height, std::vector<uint8_t> rgba);
  static void SetSize(PictureId id, int width, int height);
  static void SetBorders(PictureId id, SliceBorders borders);
  static const PictureInfo* Find(PictureId id);
  // Empties the table; ids are handed out again from 1.
  static void Reset();
  // Counts the resets: whoever keeps decoded pictures by id drops them when it changes.
  static uint32_t Generation();
};

}  // namespace engine::ui
