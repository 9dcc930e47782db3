#pragma once
// The plot of a playtest: win rate (0 to 100 %) against the level number,
// one line per player, each tier's rate drawn across the tier's levels,
// with axes, a grid and a legend, written as a PNG. A player's colour tells
// its preset and its stroke its variant.
#include <string>
#include <vector>

#include "engine/image/picture.h"
#include "tools/playtest/tiers.h"

namespace playtest {

enum class Stroke : unsigned char { Solid, Dashed, Dotted, DashDot };

struct PlotSeries {
  std::string name;
  unsigned colour = 0;                            // 0xRRGGBB
  std::vector<std::pair<Tier, double>> winRates;  // 0..1 per tier
  Stroke stroke = Stroke::Solid;
};

engine::Picture DrawWinRatePlot(const std::vector<PlotSeries>& series, const std::string& title);

// False (and logged) when the file cannot be written.
bool WriteWinRatePlot(const std::vector<PlotSeries>& series, const std::string& title, const std::string& path);

}  // namespace playtest
