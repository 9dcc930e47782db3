/*
 * Does the aspect-ratio arithmetic for fitting canvases and a camera to a screen, and reads a
 * screen size from text. Both fitting functions check the two sizes before dividing, so a side of
 * 0 or less gives no match, or the old camera size back. Nothing here keeps state.
 */
#include "game/bridge/canvas_adjustment.h"

#include <charconv>
#include <string>

#include "engine/runtime/log.h"

namespace {

bool HasRatio(ScreenSize size) { return size.width > 0 && size.height > 0; }

float Ratio(ScreenSize size) { return static_cast<float>(size.width) / static_cast<float>(size.height); }

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses
  // "12px".
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<float> CanvasMatch(ScreenSize screen, ScreenSize reference) {
  if (!HasRatio(screen) || !HasRatio(reference)) return std::nullopt;
  return Ratio(screen) < Ratio(reference) ? 0.0f : 1.0f;
}

float AdjustedOrthographicSize(ScreenSize screen, ScreenSize reference, float oldSize) {
  if (!HasRatio(screen) || !HasRatio(reference)) return oldSize;
  // Worked example: reference 1080 x 1920 (0.5625), screen 1080 x 2400 (0.45) and old size 5 give
  // 6.25.
  const float candidate = Ratio(reference) * oldSize / Ratio(screen);
  return candidate > oldSize ? candidate : oldSize;
}

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
  const size_t separator = text.find('_');
  std::optional<int> width, height;
  if (separator != std::string_view::npos) {
    width = ParseInt(text.substr(0, separator));
    std::string_view rest = text.substr(separator + 1);
    // Text from a second underscore on is ignored: "1080_1920_3" reads as 1080 x 1920.
    height = ParseInt(rest.substr(0, rest.find('_')));
  }
  if (!width || !height) {
    engine::LogWarning("bridge", "screen size '" + std::string(text) + "' is not width_height");
    return std::nullopt;
  }
  return ScreenSize{*width, *height};
}
