#pragma once
// The players a playtest runs: the three presets (skilled, average, casual)
// and, of each, the variants that take away one of its habits, so a curve
// tuned with the presets is seen to hold for players without them; and a
// player of another kind, for a second view.
#include <optional>
#include <string_view>
#include <vector>

#include "tools/playtest/player_model.h"
#include "tools/playtest/win_rate_plot.h"

namespace playtest {

struct Player {
  PlayerTraits traits;
  unsigned colour = 0;            // its preset's, in the plot
  Stroke stroke = Stroke::Solid;  // its variant's
};

// Each preset, then the same preset with look-ahead off ("-noahead"),
// with bounce-waiting off ("-nowait"), and blind for its reaction time after
// each drag ("-blind").
std::vector<Player> StandardPlayers();

// The players a comma-separated list names: "all" (the standard players),
// a player's name ("casual-blind", "hasty"), or a preset and all its
// variants ("casual*"). None for a name no player has.
std::optional<std::vector<Player>> SelectPlayers(std::string_view list);

}  // namespace playtest
