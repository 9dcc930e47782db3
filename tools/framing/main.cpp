// The framing check over many levels: the autoplayer plays each level's
// seeded tower at every screen shape, each run in a process of its own, and
// the table gives per shape what the camera framed (see framing_check.h).
// Exits 1 when a frame failed a check or a level was not finished.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/engine.h"
#include "tools/framing/framing_check.h"
#include "tools/playtest/run_pool.h"

namespace {

// The defaults named in this text are typed by hand; they live in Options and at the end of Parse,
// so a change there has to be repeated here.
constexpr const char* kUsage =
    "usage: spindrop_framing [--levels A-B] [--seed N] [--shape WxH]... [--jobs N]\n"
    "                        [--smooth-time S] [--offset-y Y] [--size S] [--pitch DEG] [--z Z]\n"
    "  --levels A-B   levels A to B (default 1-60)\n"
    "  --seed N       run seed of the towers (default 1)\n"
    "  --shape WxH    a screen shape, repeatable (default 1080x1920 and 1080x2400)\n"
    "  --jobs N       runs at once (default: the cores this process may use)\n"
    "  the others try camera values in place of the game scene's\n";

// What the command line asks for. Zero jobs means the option was not given, which main replaces
// with the usable cores; Parse refuses a typed 0, so the two can't be confused. An empty shape
// list gets its defaults only at the end of Parse.
struct Options {
  int firstLevel = 1, lastLevel = 60;
  uint64_t seed = 1;
  std::vector<framing::ScreenShape> shapes;
  int jobs = 0;
  framing::CameraValues camera;
};

// Reads the whole text as one number or gives none: from_chars stops at the first character it
// can't use, so "12x" fails the end test, while empty text and a value too large for T come back
// as an error.
template <typename T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "A-B" or "WxH": two positive whole numbers around a separator.
std::optional<std::pair<int, int>> Pair(std::string_view text, char separator) {
  // Splits at the first separator and leaves the rest to Number. "5-" fails on its empty second
  // half, "-5-9" on its empty first half, and "1-2-3" because "2-3" is not a number to its end.
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  const auto a = Number<int>(text.substr(0, at)), b = Number<int>(text.substr(at + 1));
  if (!a || !b || *a < 1 || *b < 1) return std::nullopt;
  return std::pair{*a, *b};
}

// Gives none for any argument it can't use, and main then prints the usage. A repeated option
// overwrites its earlier value, except for shapes, which add up.
std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  // Each name points at the field of `options` it fills, so the five camera values share one
  // branch below. A field whose option is not given stays unset and the scene's value is kept.
  const std::map<std::string_view, std::optional<float>*> cameraOptions = {
      {"--smooth-time", &options.camera.smoothTime},
      {"--offset-y", &options.camera.offsetY},
      {"--size", &options.camera.orthographicSize},
      {"--pitch", &options.camera.pitch},
      {"--z", &options.camera.z}};
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Every option takes a value, so a name standing last is refused before it is looked at.
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
    if (argument == "--levels") {
      const auto range = Pair(value, '-');
      // Refusing a reversed range keeps the level count in main at 1 or more, which its division
      // and remainder by that count rely on.
      if (!range || range->first > range->second) return std::nullopt;
      options.firstLevel = range->first, options.lastLevel = range->second;
    } else if (argument == "--shape") {
      const auto shape = Pair(value, 'x');
      if (!shape) return std::nullopt;
      options.shapes.push_back({shape->first, shape->second});
    } else if (argument == "--seed") {
      const auto seed = Number<uint64_t>(value);
      if (!seed) return std::nullopt;
      options.seed = *seed;
    } else if (argument == "--jobs") {
      const auto jobs = Number<int>(value);
      if (!jobs || *jobs < 1) return std::nullopt;
      options.jobs = *jobs;
    } else if (const auto it = cameraOptions.find(argument); it != cameraOptions.end()) {
      const auto number = Number<float>(value);
      if (!number) return std::nullopt;
      *it->second = *number;
    } else {
      return std::nullopt;
    }
  }
  // Filled in after the loop, so that a given shape replaces the two defaults instead of joining
  // them.
  if (options.shapes.empty()) options.shapes = {{1080, 1920}, {1080, 2400}};
  return options;
}

// Sums the frame counts, keeps the extremes.
void Add(framing::Figures& total, const framing::Figures& run) {
  total.frames += run.frames;
  total.ringCut += run.ringCut;
  total.ringOffEdge += run.ringOffEdge;
  total.ringUnderSpotOff += run.ringUnderSpotOff;
  total.nextRingOff += run.nextRingOff;
  total.ballNearBottom += run.ballNearBottom;
  // The extremes work from a fresh Figures because its fields start out of the way: the least ones
  // at huge values, the most ones at 0.
  total.ringMargin = std::min(total.ringMargin, run.ringMargin);
  total.deepestNext = std::max(total.deepestNext, run.deepestNext);
  total.closestBottom = std::min(total.closestBottom, run.closestBottom);
  total.highestBall = std::max(total.highestBall, run.highestBall);
  total.ringsBelowLeast = std::min(total.ringsBelowLeast, run.ringsBelowLeast);
  // Kept as a sum so that the mean in the table weighs each frame equally, whatever the length of
  // its run.
  total.ringsBelowSum += run.ringsBelowSum;
}

}  // namespace

// Exits 2 on a bad command line, before any level is run; otherwise 0 or 1 by the checks.
int main(int argc, char** argv) {
  const auto options = Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  engine::LogSetStderr(false);
  const int levels = options->lastLevel - options->firstLevel + 1;
  const int runs = levels * static_cast<int>(options->shapes.size());
  const int jobs = options->jobs ? options->jobs : playtest::UsableCores();
  // One flat index covers all runs, shape by shape. With levels 1-60 and two shapes, run 75 is
  // level 1 + 75 % 60 = 16 at shape 75 / 60 = 1, the second. The table loop below must read the
  // results in the same order.
  const auto results = playtest::RunEachInProcesses<framing::Figures>(runs, jobs, [&](int i) {
    return framing::CheckLevel(options->firstLevel + i % levels, options->seed,
                               options->shapes[static_cast<size_t>(i / levels)], options->camera);
  });

  // CheckLevel is called without margins and so uses these same defaults; passing others there
  // means printing them here too.
  const framing::Margins margins;
  std::printf(
      "framing: levels %d-%d, seed %llu; margins: ring %.0f%% of the width from the sides, next landing %.0f%% and "
      "ball %.0f%% of the height from the edges\n",
      options->firstLevel, options->lastLevel, static_cast<unsigned long long>(options->seed),
      margins.ringSides * 100.0f, margins.nextLanding * 100.0f, margins.ballBottom * 100.0f);
  // The two heading rows repeat the column widths of the row printed per shape, so the three
  // formats change together.
  std::printf("%-10s %7s | %6s %6s %6s %6s %6s | %7s %7s %7s %7s | %6s %6s  %s\n", "", "", "ring", "ring", "ring",
              "next", "ball", "ring", "next", "ball", "ball", "rings", "rings", "");
  std::printf("%-10s %7s | %6s %6s %6s %6s %6s | %7s %7s %7s %7s | %6s %6s  %s\n", "shape", "frames", "cut", "edge",
              "spot", "off", "low", "side px", "depth", "low px", "top", "least", "mean", "failed levels");
  bool passed = true;
  for (size_t s = 0; s < options->shapes.size(); ++s) {
    framing::Figures total;
    std::string failed;
    for (int l = 0; l < levels; ++l) {
      // The inverse of the run index above: shape 1 and l = 15 give 60 + 15 = 75.
      const auto& figures = results[s * static_cast<size_t>(levels) + static_cast<size_t>(l)];
      const int level = options->firstLevel + l;
      // A run without a result is listed as crashed and adds nothing to the totals, whereas a run
      // that failed its checks is listed and still counted in them.
      if (!figures || !figures->Passed()) failed += " " + std::to_string(level) + (figures ? "" : "(crashed)");
      if (figures) Add(total, *figures);
    }
    passed = passed && failed.empty();
    // When no run of a shape gave a result, the extremes show their starting values and the mean
    // is printed as 0 instead of dividing by no frames.
    std::printf("%-10s %7d | %6d %6d %6d %6d %6d | %7.0f %7.1f %7.0f %7.2f | %6d %6.2f  %s\n",
                framing::FormatShape(options->shapes[s]).c_str(), total.frames, total.ringCut, total.ringOffEdge,
                total.ringUnderSpotOff, total.nextRingOff, total.ballNearBottom, total.ringMargin, total.deepestNext,
                total.closestBottom, total.highestBall, total.ringsBelowLeast,
                total.frames ? total.ringsBelowSum / total.frames : 0.0, failed.empty() ? "none" : failed.c_str());
  }
  return passed ? 0 : 1;
}
