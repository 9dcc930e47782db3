/*
 * Reads the argument list once from left to right into an AppOptions, then checks the finished
 * options against each other. The first problem ends the parse with its text in the error string
 * and no options returned. The list must not hold the program's own name, which would be refused
 * as an unknown option. A repeated option overwrites its earlier value, while host arguments pile
 * up in order, unread.
 */
#include "app/app_options.h"

#include <charconv>
#include <string_view>

const char* const kAppUsage =
    "usage: spindrop [--data-dir PATH] [--seed N] [--level N]\n"
    "                [--headless] [--unpaced] [--screenshot PATH [--frames N]]\n"
    "                [--channel=FILE] [--language=LOCALE] [--host-script=FILE|-]\n"
    "       spindrop [--data-dir PATH] --gallery FOLDER | --readme-pictures FOLDER\n"
    "  --seed N        the same towers on every run (default: fresh random towers)\n"
    "  --level N       start in level N's game scene instead of the start screen\n"
    "  --headless      no window: the autoplayer plays the level and prints a summary\n"
    "  --unpaced       the window's frames come as fast as they can, not to the display's rate\n"
    "  --screenshot P  render offscreen and write the last frame to P (a PNG);\n"
    "                  with --frames N after N frames, else after the autoplayer's level\n"
    "  --gallery F     every screen and panel, offscreen, in Chinese and English on\n"
    "                  two phone shapes: F/<screen>_<language>_<shape>.png\n"
    "  --readme-pictures F  the README's pictures (home, a level, its win) into F\n";

namespace {

// The whole text must be the number: "12x" stops at the x, short of the end, and gives nothing. So
// do an empty text, a value too large for T, and "-1" for an unsigned T.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsHostArgument(std::string_view argument) {
  return argument.starts_with("--channel=") || argument.starts_with("--language=") || argument.starts_with("--host");
}

}  // namespace

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& arguments, std::string& error) {
  AppOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Moving i on keeps the loop from reading the value as an option of its own.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) return std::nullopt;
      return arguments[++i];
    };
    // T comes from the minimum passed in, so uint64_t{0} allows 64-bit seeds and a plain 1 reads
    // an int. A missing, malformed or too small value all come back empty, and one message covers
    // them.
    const auto number = [&]<typename T>(T minimum) -> std::optional<T> {
      const auto text = value();
      const auto parsed = text ? ParseNumber<T>(*text) : std::nullopt;
      if (!parsed || *parsed < minimum) return std::nullopt;
      return parsed;
    };
    if (argument == "--data-dir") {
      const auto path = value();
      // The comma sets the error first, then nullopt becomes the returned value.
      if (!path) return error = "--data-dir needs a folder", std::nullopt;
      options.dataDir = *path;
    } else if (argument == "--seed") {
      options.seed = number(uint64_t{0});
      if (!options.seed) return error = "--seed needs a whole number", std::nullopt;
    } else if (argument == "--level") {
      options.level = number(1);
      if (!options.level) return error = "--level needs a level number from 1", std::nullopt;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--unpaced") {
      options.unpaced = true;
    } else if (argument == "--screenshot") {
      const auto path = value();
      if (!path) return error = "--screenshot needs a file", std::nullopt;
      options.screenshot = *path;
    } else if (argument == "--frames") {
      const auto frames = number(1);
      if (!frames) return error = "--frames needs a count from 1", std::nullopt;
      options.frames = *frames;
    } else if (argument == "--gallery" || argument == "--readme-pictures") {
      const auto folder = value();
      // The reference still names the option here, although value() has moved i past it.
      if (!folder) return error = argument + " needs a folder", std::nullopt;
      (argument == "--gallery" ? options.gallery : options.readmePictures) = *folder;
    } else if (IsHostArgument(argument)) {
      options.hostArguments.push_back(argument);
    } else {
      return error = "unknown option '" + argument + "'", std::nullopt;
    }
  }
  // Checked after the loop so the two options may come in either order; 0 can only mean not given,
  // since the parser takes counts from 1.
  if (options.frames > 0 && options.screenshot.empty()) return error = "--frames goes with --screenshot", std::nullopt;
  const bool pictures = !options.gallery.empty() || !options.readmePictures.empty();
  // The optionals are tested for presence, so "--seed 0" counts as a run option too.
  const bool run = options.seed || options.level || options.headless || options.unpaced ||
                   !options.screenshot.empty() || !options.hostArguments.empty();
  // The gallery's shots fix their own seed, language and progress.
  if (pictures && run) return error = "--gallery and --readme-pictures go alone (with --data-dir)", std::nullopt;
  return options;
}
