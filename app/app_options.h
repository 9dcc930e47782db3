#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  std::string dataDir;                     // "" → the platform's app data folder
  std::optional<uint64_t> seed;            // none: a fresh random tower on every load
  std::optional<int> level;                // start in this level's game scene
  bool headless = false;                   // no window: the autoplayer plays a level
  bool unpaced = false;                    // the window's loop runs as fast as it can, without the frame pacer
  std::string screenshot;                  // write the last frame here as a PNG
  int frames = 0;                          // with screenshot and no autoplayer: frames to run first
  std::vector<std::string> hostArguments;  // --channel=, --language=, --host-script=
  std::string gallery;                     // write every screen's pictures into this folder
  std::string readmePictures;              // write the README's pictures into this folder
};

// Nothing, with the problem in `error`, when the line cannot be used.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& arguments, std::string& error);

extern const char* const kAppUsage;
