// The piece probe: counts the runs in which the ball sinks into a safe
// piece, or falls through it, over the grid of pieces turned into the
// ball's side and over towers the playtest's players play.
#include <charconv>
#include <cstdio>
#include <string_view>

#include "engine/runtime/engine.h"
#include "tools/piece_probe/played_towers.h"
#include "tools/piece_probe/swept_grid.h"

namespace {

constexpr const char* kUsage =
    "usage: spindrop_piece_probe [--played N]\n"
    "  the grid of swept pieces; with --played N also N towers of every tier for each player\n";

}  // namespace

int main(int argc, char** argv) {
  int towers = 0;
  if (argc == 3 && std::string_view(argv[1]) == "--played") {
    const std::string_view text = argv[2];
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), towers);
    if (problem != std::errc() || end != text.data() + text.size() || towers < 1) towers = -1;
  } else if (argc != 1) {
    towers = -1;
  }
  if (towers < 0) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  engine::LogSetStderr(false);
  std::printf("%s\n", pieceprobe::FormatGrid(pieceprobe::RunSweptGrid()).c_str());
  if (towers > 0) std::printf("%s\n", pieceprobe::FormatPlayed(pieceprobe::PlayTowers(towers)).c_str());
  return 0;
}
