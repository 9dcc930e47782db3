#pragma once
// Draws what a camera sees into the renderer's target and reads it back.
// NullRenderer (tests, CI) only gathers the frame; the GL renderer draws it.
#include <memory>

#include "engine/image/picture.h"
#include "engine/render/draw_list.h"
#include "engine/ui/draw_list.h"

namespace engine {

class Camera;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(const Camera& camera) = 0;
  // Draws the interface over the last Render (screen space, no depth).
  virtual void RenderInterface(const ui::DrawList& list) = 0;
  // The last frame's pixels, RGBA, top row first.
  virtual Picture ReadPixels() = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Resize(int width, int height) = 0;
  float Aspect() const { return static_cast<float>(Width()) / static_cast<float>(Height()); }
};

class NullRenderer final : public Renderer {
 public:
  NullRenderer(int width = 720, int height = 1280) : m_width(width), m_height(height) {}

  void Render(const Camera& camera) override;
  void RenderInterface(const ui::DrawList& list) override { m_lastInterface = list; }
  // A picture of the target's size in the frame's clear colour (no drawing happens).
  Picture ReadPixels() override;
  int Width() const override { return m_width; }
  int Height() const override { return m_height; }
  void Resize(int width, int height) override;

  const DrawList& LastFrame() const { return m_lastFrame; }
  const ui::DrawList& LastInterface() const { return m_lastInterface; }
  uint64_t FrameCount() const { return m_frames; }

 private:
  int m_width;
  int m_height;
  DrawList m_lastFrame;
  ui::DrawList m_lastInterface;
  uint64_t m_frames = 0;
};

}  // namespace engine
