/*
 * Builds the simulated players a playtest can run and turns a typed list of names into them. Each
 * preset becomes four players that share its colour and differ in stroke and in one trait. Lookup
 * compares against the names built here, so the suffixes are also what a caller types.
 */
#include "tools/playtest/players.h"

#include <string>

namespace playtest {
namespace {

std::vector<Player> VariantsOf(const PlayerTraits& preset, unsigned colour) {
  PlayerTraits noAhead = preset, noWait = preset, blind = preset;
  noAhead.name += "-noahead";
  noAhead.lookahead = 0;
  noWait.name += "-nowait";
  noWait.waitsForTheBounce = false;
  blind.name += "-blind";
  blind.blindAfterDrag = true;
  return {{preset, colour, Stroke::Solid},
          {noAhead, colour, Stroke::Dashed},
          {noWait, colour, Stroke::Dotted},
          {blind, colour, Stroke::DashDot}};
}

}  // namespace

std::vector<Player> StandardPlayers() {
  std::vector<Player> players;
  for (const auto& [preset, colour] :
       {std::pair{PlayerTraits::Skilled(), 0x1F6FB4u}, std::pair{PlayerTraits::Average(), 0xE8830Cu},
        std::pair{PlayerTraits::Casual(), 0x2E9E4Fu}}) {
    const std::vector<Player> variants = VariantsOf(preset, colour);
    players.insert(players.end(), variants.begin(), variants.end());
  }
  return players;
}

std::optional<std::vector<Player>> SelectPlayers(std::string_view list) {
  std::vector<Player> known = StandardPlayers();
  known.push_back({PlayerTraits::Hasty(), 0x8E44AD, Stroke::Solid});
  std::vector<Player> chosen;
  while (!list.empty()) {
    const size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    const bool allOfAPreset = !name.empty() && name.back() == '*';
    const std::string_view stem = allOfAPreset ? name.substr(0, name.size() - 1) : name;
    bool found = false;
    // "all" walks the standard list rather than `known`, so it leaves the hasty player out.
    for (const Player& player : name == "all" ? StandardPlayers() : known) {
      const std::string_view own = player.traits.name;
      // For "casual*" the stem is "casual", and "casual-blind" cut at its first hyphen equals it.
      // A preset's own name must therefore hold no hyphen.
      const bool matches = name == "all" || own == stem || (allOfAPreset && own.substr(0, own.find('-')) == stem);
      if (!matches) continue;
      // A player named twice is added twice.
      chosen.push_back(player);
      found = true;
    }
    // One unknown name rejects the whole list, and so does an empty item between two commas; a
    // trailing comma passes.
    if (!found) return std::nullopt;
  }
  if (chosen.empty()) return std::nullopt;
  return chosen;
}

}  // namespace playtest
