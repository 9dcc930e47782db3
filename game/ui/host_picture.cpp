#include "game/ui/host_picture.h"

engine::ui::PictureId InterfacePicture(const engine::SpriteRef& sprite) {
  if (!sprite || !sprite->texture) return 0;
  const engine::Picture& texture = *sprite->texture;
  return engine::ui::Pictures::AddRgba(texture.width, texture.height, texture.rgba);
}
