#pragma once
// One picture of the gallery: a screen in one language on one phone shape,
// taken in a runtime of its own with fresh progress, a fixed clock and a
// fixed seed, so the same shot gives the same picture on every run.
#include <string>
#include <vector>

#include "app/gallery_screens.h"
#include "engine/render/renderer.h"
#include "engine/ui/draw_list.h"

struct GalleryLanguage {
  std::string name;    // in file names: "zh", "en"
  std::string locale;  // what the simulated host says the device speaks
};

struct GalleryShape {
  std::string name;  // in file names: "1080x1920"
  int width = 0;
  int height = 0;
};

struct GalleryShot {
  const GalleryScreen* screen = nullptr;
  GalleryLanguage language;
  GalleryShape shape;

  // "<screen>_<language>_<shape>.png"
  std::string FileName() const;
};

struct ShotResult {
  bool ok = false;
  std::string problem;  // when not ok: why the screen was not pictured
  // What every root canvas drew in the pictured frame, lowest first.
  std::vector<engine::ui::DrawList> interface;
};

// Opens the shot's screen, waits until its panels are at rest and collects
// the frame's interface. With a renderer (resized to the shape) the frame is
// drawn into it too. Leaves no settings store installed.
ShotResult TakeShot(const GalleryShot& shot, engine::Renderer* renderer);
