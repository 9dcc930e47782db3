#pragma once
// The game in its window on the real clock, until the window closes or the
// host asks to quit. One frame: poll the window's events, feed them to the
// input layer (the host's overlay gets first pick), start the frame's
// input, step the runtime, draw the scene, its canvases and the overlay,
// show it, then wait for the next frame's turn (app/frame_pacer.h) unless
// the run is unpaced. At the end it logs the frames' times and the
// process's CPU time per frame.
#include <chrono>

#include "engine/platform/host_desktop.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/runtime/engine.h"

struct WindowedRun {
  engine::Window& window;
  engine::GlRenderer& renderer;
  engine::Runtime& runtime;
  engine::DesktopHost& host;
  std::chrono::steady_clock::time_point processStart;
  bool paced = true;  // false: no frame pacer, every frame starts as soon as the last one is shown
};

void RunWindowed(const WindowedRun& run);
