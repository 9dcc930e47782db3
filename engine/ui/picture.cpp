/*
 * Keeps one table of pictures for the whole process, in which a picture's id is its index plus
 * one. Setters and lookups turn an id back into an index and turn away 0 and ids past the end.
 * Entries leave only by a reset, so ids stay fixed until then.
 */
#include "engine/ui/picture.h"

#include <memory>

#include "engine/runtime/log.h"

namespace engine::ui {
namespace {

std::vector<PictureInfo>& Table() {
  static std::vector<PictureInfo> table;  // index + 1 is the id
  return table;
}

uint32_t& ResetCount() {
  static uint32_t count = 0;
  return count;
}

}  // namespace

PictureId Pictures::FromPath(std::string_view path) {
  if (path.empty()) return 0;
  auto& table = Table();
  // Raw pictures have an empty path and cannot match here, since an empty one has already
  // returned.
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].path == path) return static_cast<PictureId>(i + 1);
  table.push_back({std::string(path), 0, 0, {}, {}});
  return static_cast<PictureId>(table.size());
}

PictureId Pictures::AddRgba(int width, int height, std::vector<uint8_t> rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    LogWarning("ui", "raw picture " + std::to_string(width) + "x" + std::to_string(height) + " with " +
                         std::to_string(rgba.size()) + " bytes does not fit; no picture");
    return 0;
  }
  Table().push_back({{}, width, height, {}, std::move(rgba)});
  return static_cast<PictureId>(Table().size());
}

void Pictures::SetSize(PictureId id, int width, int height) {
  auto& table = Table();
  if (id == 0 || id > table.size()) return;
  table[id - 1].width = width;
  table[id - 1].height = height;
}

void Pictures::SetBorders(PictureId id, SliceBorders borders) {
  auto& table = Table();
  if (id == 0 || id > table.size()) return;
  table[id - 1].borders = borders;
}

// The pointer is good only until a picture is added or the table is reset, as growth can move the
// entries.
const PictureInfo* Pictures::Find(PictureId id) {
  const auto& table = Table();
  return id == 0 || id > table.size() ? nullptr : &table[id - 1];
}

void Pictures::Reset() {
  Table().clear();
  ++ResetCount();
}

uint32_t Pictures::Generation() { return ResetCount(); }

}  // namespace engine::ui
