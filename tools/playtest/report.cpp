/*
 * Reduces a batch of runs to one set of figures and prints such sets as text. Summarise makes a
 * single pass, counting outcomes and collecting times, and works out the means and medians
 * afterwards. The formatters only read finished figures, and they print rows in the order given.
 */
#include "tools/playtest/report.h"

#include <algorithm>
#include <cstdio>

namespace playtest {
namespace {

// Takes a copy because it sorts. An even count averages the middle two: 10, 20, 40, 50 gives 30.
// No values give 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) * 0.5;
}

}  // namespace

TierFigures Summarise(const std::vector<RunResult>& runs) {
  TierFigures f;
  std::vector<double> all, won;
  for (const RunResult& run : runs) {
    // Crashed runs count here, so they lower the win rate.
    ++f.runs;
    switch (run.outcome) {
      case Outcome::Won:
        ++f.wins;
        won.push_back(run.seconds);
        break;
      case Outcome::Died:
        f.late += run.cause == DeathCause::Late;
        f.misaim += run.cause == DeathCause::Misaim;
        f.turning += run.cause == DeathCause::Turning;
        break;
      case Outcome::Unfinished: ++f.unfinished; break;
      case Outcome::Crashed: ++f.crashed; break;
    }
    // A crashed run has no time or glass figure of its own; its zeros would pull the median and
    // the mean down.
    if (run.outcome != Outcome::Crashed) {
      all.push_back(run.seconds);
      f.glassPerRow += run.glassPerRow;
    }
    f.rests += run.rests;
    f.runsWithRests += run.rests > 0;
    f.longestRunRestSeconds = std::max(f.longestRunRestSeconds, run.restSeconds);
  }
  // Until here the field holds a sum. It is divided by the runs that came back, not by all runs.
  if (!all.empty()) f.glassPerRow /= static_cast<double>(all.size());
  f.medianSeconds = Median(all);
  f.medianWinSeconds = Median(won);
  return f;
}

std::string FormatTable(const std::vector<TierRow>& rows) {
  std::string out =
      "player           levels  towers   win%  median s  median win s  late  misaim  turning  unfinished  crashed  "
      "rests "
      "(runs, longest s)\n";
  for (const TierRow& row : rows) {
    const TierFigures& f = row.figures;
    char line[256];
    std::snprintf(
        line, sizeof line, "%-16s %-6s  %6d  %5.1f  %8.1f  %12.1f  %4d  %6d  %7d  %10d  %7d  %5d (%d, %.1f)\n",
        row.player.c_str(), row.tier.Label().c_str(), f.runs, 100.0 * f.WinRate(), f.medianSeconds, f.medianWinSeconds,
        f.late, f.misaim, f.turning, f.unfinished, f.crashed, f.rests, f.runsWithRests, f.longestRunRestSeconds);
    out += line;
  }
  return out;
}

std::string FormatGlassPerRow(const std::vector<TierRow>& rows) {
  std::string out = "glass pieces per row:";
  for (const TierRow& row : rows) {
    // Stops at the second player's first row, so the rows must be grouped by player. With no rows
    // the loop is not entered and front() is not called.
    if (row.player != rows.front().player) break;
    char cell[48];
    std::snprintf(cell, sizeof cell, "  %s %.2f", row.tier.Label().c_str(), row.figures.glassPerRow);
    out += cell;
  }
  return out + "\n";
}

}  // namespace playtest
