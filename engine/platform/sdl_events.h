#pragma once
// SDL events as window events. Kept apart from the window so the
// translation can be tested with made-up SDL events and no video driver.
#include <SDL.h>

#include <optional>

#include "engine/platform/window.h"

namespace engine {

// Null for events the game has no use for. SDL's mouse events made up from
// touches are dropped: the touch events themselves already carry them.
// `windowWidth` and `windowHeight` size touch coordinates, which SDL gives in 0..1.
std::optional<WindowEvent> TranslateSdlEvent(const SDL_Event& event, int windowWidth, int windowHeight);

}  // namespace engine
