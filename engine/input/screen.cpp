/*
 * Holds the screen size in two globals, which the viewport conversion divides by.
 */
#include "engine/input/screen.h"

#include <string>

#include "engine/runtime/log.h"

namespace engine {

namespace {
int g_width = 1080;
int g_height = 1920;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }

void Screen::SetSize(int width, int height) {
  // One bad side rejects both, so the divisors below stay positive.
  if (width <= 0 || height <= 0) {
    LogWarning("input", "ignored screen size " + std::to_string(width) + " x " + std::to_string(height) + "; keeping " +
                            std::to_string(g_width) + " x " + std::to_string(g_height));
    return;
  }
  g_width = width;
  g_height = height;
}

Vec2 ScreenToViewportPoint(Vec2 screenPosition) {
  // At 1080 x 1920, (540, 480) becomes (0.5, 0.25). Nothing is clamped: points off the screen fall
  // outside 0 to 1.
  return screenPosition / Vec2(static_cast<float>(g_width), static_cast<float>(g_height));
}

}  // namespace engine
