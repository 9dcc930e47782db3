#include "game/ui/host_picture.h"

#include <memory>
#include <vector>

namespace {

struct ShownSprite {
  std::weak_ptr<const engine::Sprite> sprite;
  engine::ui::PictureId picture = 0;
};

// Sprites already given a picture. An entry counts only while its sprite
// lives and the picture table still holds its pixels under that id (the
// table can be emptied, and a freed sprite's address reused).
std::vector<ShownSprite>& Shown() {
  static std::vector<ShownSprite> shown;
  return shown;
}

bool StillShows(const ShownSprite& entry, const engine::Sprite& sprite) {
  const engine::ui::PictureInfo* info = engine::ui::Pictures::Find(entry.picture);
  return info && info->path.empty() && info->rgba == sprite.texture->rgba;
}

}  // namespace

engine::ui::PictureId InterfacePicture(const engine::SpriteRef& sprite) {
  if (!sprite || !sprite->texture) return 0;
  auto& shown = Shown();
  std::erase_if(shown, [](const ShownSprite& entry) {
    const engine::SpriteRef known = entry.sprite.lock();
    return !known || !StillShows(entry, *known);
  });
  for (const ShownSprite& entry : shown)
    if (entry.sprite.lock() == sprite) return entry.picture;
  const engine::Picture& texture = *sprite->texture;
  const engine::ui::PictureId picture = engine::ui::Pictures::AddRgba(texture.width, texture.height, texture.rgba);
  if (picture != 0) shown.push_back({sprite, picture});
  return picture;
}
