#include "ui/screen.h"

#include <string>

#include "runtime/log.h"

namespace engine::ui {
namespace {
Vec2 g_size = Screen::kDefaultSize;
}  // namespace

Vec2 Screen::Size() { return g_size; }

void Screen::SetSize(Vec2 pixels) {
  if (!(pixels.x > 0.0f && pixels.y > 0.0f)) {
    LogWarning("ui", "screen size " + std::to_string(pixels.x) + "x" + std::to_string(pixels.y) +
                         " is not positive; keeping " + std::to_string(g_size.x) + "x" + std::to_string(g_size.y));
    return;
  }
  g_size = pixels;
}

}  // namespace engine::ui
