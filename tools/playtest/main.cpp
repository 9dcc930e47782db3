// The playtest: simulated players (skilled, average, casual, and variants of
// each) play many seeded towers of every tier, each run in a process of its
// own on the cores this process may use; prints per tier and player the win
// rate, the median run time, the deaths by cause and the ball's rests, and
// the glass per row of each tier's towers, and writes the table and a plot
// of win rate against level.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/engine.h"
#include "tools/playtest/players.h"
#include "tools/playtest/playtest_run.h"
#include "tools/playtest/report.h"
#include "tools/playtest/run_pool.h"
#include "tools/playtest/win_rate_plot.h"

namespace {

constexpr const char* kUsage =
    "usage: spindrop_playtest [--towers N] [--jobs N] [--players LIST] [--seed-offset N] [--out FOLDER]\n"
    "  --towers N       towers per tier and player (default 30)\n"
    "  --jobs N         runs at once (default: the cores this process may use)\n"
    "  --players LIST   comma-separated: all (default: every preset and variant), a name\n"
    "                   (skilled, casual-noahead, average-nowait, skilled-blind, hasty, ...)\n"
    "                   or a preset with its variants (casual*)\n"
    "  --seed-offset N  towers from run seed N + 1 on rather than 1 (default 0): other towers\n"
    "  --out F          also write F/playtest.txt (the table) and F/win_rate.png (the plot)\n";

// What the command line leaves unset keeps these defaults. A `jobs` of 0 means not given, and main
// then takes the usable cores; an empty `out` means no files are written.
struct Options {
  int towers = 30;
  int jobs = 0;
  unsigned seedOffset = 0;
  std::vector<playtest::Player> players = playtest::StandardPlayers();
  std::string out;
};

// Reads a whole number of at least 1 that fills the text: "12" gives 12, while "12x", "0", "-3",
// an empty text and a number too large for an int give none.
std::optional<int> Count(std::string_view text) {
  int value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

// One unknown option or bad value makes the whole parse fail, and main then prints the usage and
// exits with 2.
std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // An option that comes last without its value matches no branch below and ends in the final
    // else.
    const bool hasValue = i + 1 < argc;
    if ((argument == "--towers" || argument == "--jobs") && hasValue) {
      const auto n = Count(argv[++i]);
      if (!n) return std::nullopt;
      (argument == "--towers" ? options.towers : options.jobs) = *n;
    } else if (argument == "--seed-offset" && hasValue) {
      const std::string_view text = argv[++i];
      // Zero is a valid offset, but Count refuses it, so it is accepted here first.
      if (text == "0") continue;
      const auto n = Count(text);
      if (!n) return std::nullopt;
      options.seedOffset = static_cast<unsigned>(*n);
    } else if (argument == "--players" && hasValue) {
      auto players = playtest::SelectPlayers(argv[++i]);
      if (!players) return std::nullopt;
      options.players = std::move(*players);
    } else if (argument == "--out" && hasValue) {
      options.out = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  engine::LogSetStderr(false);  // the runs' log lines would bury the table
  const std::vector<playtest::Player>& players = options->players;
  const std::vector<playtest::Tier>& tiers = playtest::Tiers();
  // Runs are numbered player by player, within a player tier by tier, and within a tier tower by
  // tower; this is the length of one player's stretch.
  const int perPlayer = static_cast<int>(tiers.size()) * options->towers;
  const int jobs = options->jobs ? options->jobs : playtest::UsableCores();

  const auto started = std::chrono::steady_clock::now();
  // Unpacks a run's number into player, tier and tower. With 5 tiers of 30 towers a player has 150
  // runs, so run 200 is player 1, tier 50 / 30 = 1, tower 200 % 30 = 20. The plain remainder is
  // enough for the tower because a player's stretch is a whole number of tiers.
  const std::vector<playtest::RunResult> results =
      playtest::RunInProcesses(static_cast<int>(players.size()) * perPlayer, jobs, [&](int i) {
        const playtest::Player& player = players[static_cast<size_t>(i / perPlayer)];
        const playtest::Tier& tier = tiers[static_cast<size_t>(i % perPlayer / options->towers)];
        const playtest::TowerPick pick = playtest::PickTower(tier, i % options->towers, options->seedOffset);
        return playtest::PlayTower(pick.level, pick.seed, player.traits);
      });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::vector<playtest::TierRow> rows;
  std::vector<playtest::PlotSeries> series;
  for (size_t p = 0; p < players.size(); ++p) {
    // Starts the player's curve without points; the tier loop below adds one win rate per tier, in
    // tier order.
    series.push_back({players[p].traits.name, players[p].colour, {}, players[p].stroke});
    for (size_t t = 0; t < tiers.size(); ++t) {
      // The inverse of the numbering above, so it relies on results being in run order: player 1,
      // tier 1 starts at 150 + 30 = 180 and takes runs 180 to 209, run 200 among them. A change to
      // one formula needs the same change in the other.
      const auto first = results.begin() + static_cast<std::ptrdiff_t>(p * static_cast<size_t>(perPlayer) +
                                                                       t * static_cast<size_t>(options->towers));
      const playtest::TierFigures figures = playtest::Summarise({first, first + options->towers});
      rows.push_back({players[p].traits.name, tiers[t], figures});
      series.back().winRates.emplace_back(tiers[t], figures.WinRate());
    }
  }
  char heading[200];
  // The offset is added to run seeds that start at 1, hence the + 1. snprintf cuts a heading that
  // is too long rather than writing past the buffer.
  std::snprintf(heading, sizeof heading,
                "playtest: %d towers per tier and player, run seeds from %u, %zu runs in %d processes, %.1f s\n",
                options->towers, options->seedOffset + 1, results.size(), jobs, seconds);
  const std::string table = playtest::FormatTable(rows) + playtest::FormatGlassPerRow(rows);
  std::printf("%s%s", heading, table.c_str());

  // A crashed run doesn't stop the report: the table and any files still come out, and only the
  // exit status turns to 1.
  bool crashed = false;
  for (const playtest::TierRow& row : rows) crashed = crashed || row.figures.crashed > 0;
  if (options->out.empty()) return crashed ? 1 : 0;
  std::error_code error;
  // The error code keeps this from throwing and is not looked at: without a usable folder the file
  // below fails to open, and that is what gets reported.
  std::filesystem::create_directories(options->out, error);
  std::ofstream file(options->out + "/playtest.txt");
  file << heading << table;
  // Covers a failed open as well, since the stream then stays in its failed state through the
  // writes. The plot isn't attempted after this.
  if (!file) {
    std::fprintf(stderr, "playtest: cannot write %s/playtest.txt\n", options->out.c_str());
    return 1;
  }
  const std::string plot = options->out + "/win_rate.png";
  if (!playtest::WriteWinRatePlot(series, "Win rate by level", plot)) {
    std::fprintf(stderr, "playtest: cannot write %s\n", plot.c_str());
    return 1;
  }
  std::printf("table: %s/playtest.txt\nplot: %s\n", options->out.c_str(), plot.c_str());
  return crashed ? 1 : 0;
}
