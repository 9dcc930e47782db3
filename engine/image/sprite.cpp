#include "engine/image/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/log.h"
#include "engine/runtime/resources.h"

namespace engine {

SpriteRef MakeWholeSprite(std::shared_ptr<const Picture> texture, std::string name) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  sprite->texture = std::move(texture);
  sprite->name = std::move(name);
  return sprite;
}

SpriteRef LoadSprite(const std::string& resourcePath) {
  for (const char* extension : {".png", ".jpg", ".jpeg"}) {
    const auto file = Resources::FindFile(resourcePath, extension);
    if (!file) continue;
    PictureResult result = LoadPictureFile(*file);
    return MakeWholeSprite(std::move(result.picture), resourcePath);
  }
  LogWarning("image", "no picture file for '" + resourcePath + "'");
  return nullptr;
}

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
