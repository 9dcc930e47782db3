#pragma once
// Runs without a window on the virtual clock (60 frames a second): a fixed
// number of frames of whatever was started, or the autoplayer through the
// loaded level. Either can draw into an offscreen renderer for a screenshot.
#include <string>

#include "engine/platform/host_desktop.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"
#include "tools/autoplayer/autoplayer.h"

// Steps and draws `frames` frames; the renderer then holds the last one.
void RunFrames(engine::Runtime& runtime, engine::Renderer& renderer, engine::DesktopHost& host, int frames);

// Plays the loaded level to its end with the autoplayer. With a renderer,
// the frames run on until the result panel has finished its entrance, and
// the next frame is drawn into it.
autoplay::RunSummary AutoplayLoadedLevel(engine::Runtime& runtime, int level, engine::Renderer* renderer,
                                         engine::DesktopHost& host);

// Writes the renderer's last frame; false (and logged by the writer) when it cannot.
bool SaveScreenshot(engine::Renderer& renderer, const std::string& path);
