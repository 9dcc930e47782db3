#pragma once
// Fits the interface canvases and the orthographic camera to the screen's
// aspect ratio against the reference resolution the canvases were laid out for.
#include <optional>
#include <string_view>

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The canvas scalers' width-or-height match: 0 (scale with the width) for a
// screen narrower than the reference, else 1 (with the height; equal ratios
// give 1). Nothing for a size that has no ratio (a side of 0 or less).
std::optional<float> CanvasMatch(ScreenSize screen, ScreenSize reference);

// The camera size that keeps the reference view's width visible: grows
// the recorded size when the screen is narrower, never shrinks it.
float AdjustedOrthographicSize(ScreenSize screen, ScreenSize reference, float oldSize);

// "W_H" in decimal; nothing for any other text (logged).
std::optional<ScreenSize> ParseScreenSize(std::string_view text);
