#pragma once
// The loading bar shared by the start and the loading screens: the bar and
// its fill start hidden, the caption fades in, the fill fades in and the
// bar runs to 60 % and then to 100 %, one `loadSpeed` each.
#include <functional>

#include "engine/image/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

struct LoadingBarParts {
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Image> bgImg;
  engine::Ref<engine::ui::Image> fillImg;
  engine::Ref<engine::ui::Text> loadText;
};

// Bar at 0 and hidden, background black, fill and caption transparent white.
void ResetLoadingBar(const LoadingBarParts& parts);
// Shows the bar and plays it on the game's clock; `whenFull` runs once the
// bar has reached 100 %.
void RunLoadingBar(const LoadingBarParts& parts, float loadSpeed, std::function<void()> whenFull);
// The native layer's picture for the background: white-tinted when there is
// one, black when there is none.
void ShowBackgroundPicture(const engine::Ref<engine::ui::Image>& bgImg, const engine::SpriteRef& picture);
