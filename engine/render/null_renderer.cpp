/*
 * Keeps the draw list gathered for the camera instead of drawing it, so ReadPixels can only return
 * that list's clear colour at the current target size.
 */
#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

void NullRenderer::Render(const Camera& camera) {
  m_lastFrame = CollectDrawList(camera, Aspect());
  ++m_frames;
}

Picture NullRenderer::ReadPixels() {
  Picture picture;
  picture.width = m_width;
  picture.height = m_height;
  const Color& c = m_lastFrame.clearColor;
  // Clamping first keeps out-of-range colours from wrapping in the byte; 0.5 becomes 127.5 and
  // rounds to 128.
  const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  const uint8_t pixel[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  picture.rgba.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4);
  for (size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = pixel[i % 4];
  return picture;
}

void NullRenderer::Resize(int width, int height) {
  assert(width > 0 && height > 0 && "renderer target needs a positive size");
  m_width = width;
  m_height = height;
}

}  // namespace engine
