/*
 * Finds a picture file for a resource path, decodes it and wraps it in a sprite that covers the
 * whole texture, with slice borders from an optional JSON sidecar. A process-wide map of weak
 * pointers hands out a sprite again while somebody still holds it. The field codec at the end lets
 * scene data go through the same loader.
 */
#include "engine/image/sprite.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unordered_map>

#include "engine/runtime/log.h"
#include "engine/runtime/resources.h"

namespace engine {
namespace {

// Why the sidecar's borders cannot be used; empty when they can.
std::string SliceBordersProblem(const nlohmann::json& doc, const Picture& picture, SliceBorders& out) {
  if (!doc.is_object()) return "not a JSON object";
  for (auto [key, side] : {std::pair{"left", &out.left}, std::pair{"right", &out.right}, std::pair{"top", &out.top},
                           std::pair{"bottom", &out.bottom}}) {
    const auto it = doc.find(key);
    if (it == doc.end()) continue;
    // The type is tested first because get would throw on a string or an object. The range is
    // tested in 64 bits, so the later narrowing to int loses nothing and the sums below cannot
    // overflow.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > kMaxPictureSide)
      return std::string("\"") + key + "\" is not a whole number of pixels from 0";
    *side = it->get<int>();
  }
  // Equality is accepted: a picture 64 wide takes 32 + 32 and leaves no middle, while 33 + 32 is
  // refused.
  if (out.left + out.right > picture.width)
    return "left + right (" + std::to_string(out.left + out.right) + ") is wider than the picture (" +
           std::to_string(picture.width) + ")";
  if (out.top + out.bottom > picture.height)
    return "top + bottom (" + std::to_string(out.top + out.bottom) + ") is taller than the picture (" +
           std::to_string(picture.height) + ")";
  return {};
}

// The borders written beside `pictureFile`; none when there is no sidecar.
SliceBorders ReadSliceSidecar(const std::string& pictureFile, const Picture& picture) {
  const std::string sidecar = std::filesystem::path(pictureFile).replace_extension(".slice.json").string();
  std::error_code ec;
  // With the error code overload, a lookup that fails does not throw and counts as no sidecar.
  if (!std::filesystem::is_regular_file(sidecar, ec)) return {};
  std::ifstream in(sidecar, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The false turns off parse exceptions; bad text comes back as a discarded value instead.
  const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  SliceBorders borders;
  const std::string problem = doc.is_discarded() ? "not valid JSON" : SliceBordersProblem(doc, picture, borders);
  // A bad side can leave `borders` partly filled, so it is returned only when there is no problem.
  if (problem.empty()) return borders;
  LogWarning("image", "slice borders in '" + sidecar + "' ignored: " + problem);
  return {};
}

// Needs a texture that is not null; both callers check. The size is read before the texture is
// moved away. The sprite is still mutable here so that LoadSprite can set its borders before
// sharing it as const.
std::shared_ptr<Sprite> NewWholeSprite(std::shared_ptr<const Picture> texture, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  sprite->texture = std::move(texture);
  sprite->name = std::move(name);
  return sprite;
}

// Sprites in use by picture file: a scene that names a picture its previous
// scene still holds (the screens' full-size backgrounds, 8 MB each) shares
// the decoded copy instead of decoding another.
std::unordered_map<std::string, std::weak_ptr<const Sprite>>& SpritesInUse() {
  // Weak pointers keep no sprite alive. An expired entry stays in the map and is filled again by
  // the next load of that file.
  static std::unordered_map<std::string, std::weak_ptr<const Sprite>> inUse;
  return inUse;
}

}  // namespace

SpriteRef MakeWholeSprite(std::shared_ptr<const Picture> texture, std::string name) {
  if (!texture) return nullptr;
  return NewWholeSprite(std::move(texture), std::move(name));
}

SpriteRef LoadSprite(const std::string& resourcePath) {
  // The order decides when several files share a path: .png wins over .jpg. A file that is found
  // but does not decode ends the search with null.
  for (const char* extension : {".png", ".jpg", ".jpeg"}) {
    const auto file = Resources::FindFile(resourcePath, extension);
    if (!file) continue;
    // This creates an empty entry for a new file. If decoding fails it stays empty, so the next
    // call tries the file again.
    std::weak_ptr<const Sprite>& shared = SpritesInUse()[*file];
    if (SpriteRef inUse = shared.lock()) return inUse;
    PictureResult result = LoadPictureFile(*file);
    if (!result.picture) return nullptr;
    const SliceBorders borders = ReadSliceSidecar(*file, *result.picture);
    std::shared_ptr<Sprite> sprite = NewWholeSprite(std::move(result.picture), resourcePath);
    sprite->borders = borders;
    shared = sprite;
    return sprite;
  }
  LogWarning("image", "no picture file for '" + resourcePath + "'");
  return nullptr;
}

// A value that is neither null nor a string returns false and leaves `out` as it was. A failed
// load also returns false, but with `out` null and a report in the context.
bool FieldCodec<SpriteRef>::Read(const nlohmann::json& v, SpriteRef& out, LoadContext& context) {
  if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
    out = nullptr;
    return true;
  }
  if (!v.is_string()) return false;
  out = LoadSprite(v.get<std::string>());
  if (!out) context.Report("sprite '" + v.get<std::string>() + "' could not be loaded");
  return out != nullptr;
}

}  // namespace engine
