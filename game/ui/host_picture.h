#pragma once
// Pictures the native layer sends (start, loading and home backgrounds)
// arrive decoded; the interface draws pictures by id.
#include "engine/image/sprite.h"
#include "engine/ui/picture.h"

// The interface picture of a decoded sprite's whole texture; 0 for none.
engine::ui::PictureId InterfacePicture(const engine::SpriteRef& sprite);
