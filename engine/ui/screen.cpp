#include "engine/ui/screen.h"

#include <cmath>

#include "engine/input/screen.h"

namespace engine::ui {

Vec2 Screen::Size() {
  return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

// A size that is not positive is logged and ignored by the shared screen.
void Screen::SetSize(Vec2 pixels) {
  engine::Screen::SetSize(static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y)));
}

}  // namespace engine::ui
