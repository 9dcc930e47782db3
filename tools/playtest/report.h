#pragma once
// What a playtest found, per tier and player: the figures of a tier's runs
// and the table that prints them.
#include <string>
#include <vector>

#include "tools/playtest/playtest_run.h"
#include "tools/playtest/tiers.h"

namespace playtest {

struct TierFigures {
  int runs = 0;
  int wins = 0;
  int late = 0, misaim = 0, turning = 0;  // deaths by cause
  int unfinished = 0;
  int crashed = 0;
  double medianSeconds = 0.0;     // of every run, won or lost
  double medianWinSeconds = 0.0;  // of the won runs; 0 without one
  int rests = 0;
  int runsWithRests = 0;
  double longestRunRestSeconds = 0.0;  // the most one run's ball lay still
  double glassPerRow = 0.0;            // the mean of the towers'
  double WinRate() const { return runs ? static_cast<double>(wins) / runs : 0.0; }
};

TierFigures Summarise(const std::vector<RunResult>& runs);

struct TierRow {
  std::string player;
  Tier tier;
  TierFigures figures;
};

// One line per player and tier, under a heading that names the columns.
std::string FormatTable(const std::vector<TierRow>& rows);

// One line: the glass pieces per row of each tier's towers (every player
// plays the same towers, so the first player's rows tell it).
std::string FormatGlassPerRow(const std::vector<TierRow>& rows);

}  // namespace playtest
