// Which players a playtest runs: the presets with their variants by
// default, and what a --players list names; a list with a name no player
// has is refused rather than run short.
#include "tools/playtest/players.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const std::vector<playtest::Player>& players) {
  std::vector<std::string> names;
  for (const playtest::Player& player : players) names.push_back(player.traits.name);
  return names;
}

TEST(PlayersTest, EveryPresetPlaysWithEachOfItsVariants) {
  const std::vector<playtest::Player> players = playtest::StandardPlayers();
  ASSERT_EQ(players.size(), 12u);
  for (size_t preset = 0; preset < 3; ++preset) {
    const playtest::Player& base = players[preset * 4];
    const playtest::Player &noAhead = players[preset * 4 + 1], &noWait = players[preset * 4 + 2],
                           &blind = players[preset * 4 + 3];
    EXPECT_EQ(noAhead.traits.name, base.traits.name + "-noahead");
    EXPECT_EQ(noAhead.traits.lookahead, 0);
    EXPECT_FALSE(noWait.traits.waitsForTheBounce);
    EXPECT_TRUE(blind.traits.blindAfterDrag);
    // Each variant takes away one habit and keeps the rest of its preset.
    for (const playtest::Player* variant : {&noAhead, &noWait, &blind}) {
      EXPECT_EQ(variant->traits.reactionSeconds, base.traits.reactionSeconds) << variant->traits.name;
      EXPECT_EQ(variant->traits.aimErrorDegrees, base.traits.aimErrorDegrees) << variant->traits.name;
      EXPECT_EQ(variant->colour, base.colour) << variant->traits.name;
      EXPECT_NE(variant->stroke, base.stroke) << variant->traits.name;
    }
    EXPECT_EQ(noWait.traits.lookahead, 1);
    EXPECT_TRUE(noAhead.traits.waitsForTheBounce && blind.traits.waitsForTheBounce);
    EXPECT_FALSE(base.traits.blindAfterDrag || noAhead.traits.blindAfterDrag || noWait.traits.blindAfterDrag);
  }
}

TEST(PlayersTest, AListNamesPlayersPresetsWithTheirVariantsOrAll) {
  struct Case {
    const char* list;
    std::vector<std::string> names;  // empty: refused
  };
  const Case cases[] = {
      {"casual-blind", {"casual-blind"}},
      {"hasty,skilled", {"hasty", "skilled"}},
      {"average*", {"average", "average-noahead", "average-nowait", "average-blind"}},
      // "all" is the default set, which leaves the hasty player out.
      {"all", Names(playtest::StandardPlayers())},
      {"casual,nobody", {}},
      {"casual-", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const auto chosen = playtest::SelectPlayers(c.list);
    if (c.names.empty()) {
      EXPECT_FALSE(chosen) << c.list;
    } else {
      ASSERT_TRUE(chosen) << c.list;
      EXPECT_EQ(Names(*chosen), c.names) << c.list;
    }
  }
}

}  // namespace
