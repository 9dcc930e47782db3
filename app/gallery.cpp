/*
 * Builds the lists of pictures to take and runs such a list through one renderer into PNG files.
 * Each shot points at its screen in the static table behind GalleryScreens, so the lists can be
 * kept for as long as the program runs.
 */
#include "app/gallery.h"

#include <cassert>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/render/png_writer.h"

const std::vector<GalleryLanguage>& GalleryLanguages() {
  static const std::vector<GalleryLanguage> languages = {{"zh", "zh_CN"}, {"en", "en_US"}};
  return languages;
}

const std::vector<GalleryShape>& GalleryShapes() {
  static const std::vector<GalleryShape> shapes = {{"1080x1920", 1080, 1920}, {"1080x2400", 1080, 2400}};
  return shapes;
}

// Each screen gives four shots, two languages by two shapes, with a screen's shots next to each
// other.
std::vector<GalleryShot> GalleryShots() {
  std::vector<GalleryShot> shots;
  for (const GalleryScreen& screen : GalleryScreens())
    for (const GalleryLanguage& language : GalleryLanguages())
      for (const GalleryShape& shape : GalleryShapes()) shots.push_back({&screen, language, shape});
  return shots;
}

std::vector<GalleryShot> ReadmeShots() {
  const GalleryShape half{"540x960", 540, 960};
  std::vector<GalleryShot> shots;
  for (const char* name : {"home", "in_game", "win"}) {
    const GalleryScreen* screen = FindGalleryScreen(name);
    assert(screen && "the README pictures name gallery screens");
    for (const GalleryLanguage& language : GalleryLanguages()) shots.push_back({screen, language, half});
  }
  return shots;
}

bool WriteGallery(const std::vector<GalleryShot>& shots, engine::Renderer& renderer, const std::string& folder) {
  std::error_code error;
  // With the error code passed in, a failure is reported here instead of thrown, and a folder that
  // already exists is no error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "spindrop: cannot make the folder %s: %s\n", folder.c_str(), error.message().c_str());
    return false;
  }
  // One failed shot does not stop the rest; it only turns the final result false.
  bool allWritten = true;
  for (const GalleryShot& shot : shots) {
    const std::string path = (std::filesystem::path(folder) / shot.FileName()).string();
    const ShotResult result = TakeShot(shot, &renderer);
    if (!result.ok) {
      std::fprintf(stderr, "spindrop: %s not pictured: %s\n", shot.FileName().c_str(), result.problem.c_str());
      allWritten = false;
    } else if (!engine::WritePng(renderer.ReadPixels(), path)) {
      // The pixels are read back before the next shot draws with the same renderer.
      std::fprintf(stderr, "spindrop: cannot write %s (see the log)\n", path.c_str());
      allWritten = false;
    } else {
      std::printf("%s\n", path.c_str());
    }
  }
  return allWritten;
}
