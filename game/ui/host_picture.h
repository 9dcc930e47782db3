#pragma once
// Pictures the native layer sends (start, loading and home backgrounds)
// arrive decoded; the interface draws pictures by id.
#include "engine/image/sprite.h"
#include "engine/ui/picture.h"

// The interface picture of a decoded sprite's whole texture; 0 for none.
// The same sprite gives the same picture each time: the scene's default
// backgrounds come back on every loading screen and home visit, and the
// interface keeps its pictures for the whole run.
engine::ui::PictureId InterfacePicture(const engine::SpriteRef& sprite);
