#pragma once
// One playtest run: a level's tower played by a player model to its end, on
// the virtual clock, headless, in a runtime of its own, and what happened.
#include <cstdint>
#include <string>

#include "engine/runtime/engine.h"
#include "tools/playtest/player_model.h"

namespace playtest {

enum class Outcome : unsigned char {
  Won,
  Died,
  Unfinished,  // neither within the time limit
  Crashed,     // the run's process did not come back (the pool's verdict)
};

// Plain numbers only: a run's process hands it back through a pipe.
struct RunResult {
  Outcome outcome = Outcome::Unfinished;
  DeathCause cause = DeathCause::None;
  double seconds = 0.0;  // game time from the first frame of play to the end
  int ringsBroken = 0;
  // Times the ball lay still (no vertical motion) for longer than
  // kRestSeconds without the run ending, and their time together.
  int rests = 0;
  double restSeconds = 0.0;
  // Glass pieces in the tower's rows (the start and finish sets aside) per
  // row: what the ring lists put in this tower.
  double glassPerRow = 0.0;
};

inline constexpr double kRestSeconds = 0.5;
inline constexpr double kDefaultMaxSeconds = 180.0;

// Plays the game scene loaded in `runtime` with `model` until the finish, a
// death or `maxSeconds` of game time, at 60 frames a second.
RunResult PlayLoadedLevel(engine::Runtime& runtime, PlayerModel& model, double maxSeconds = kDefaultMaxSeconds);

// A fresh runtime (in-memory settings, fresh progress), the game scene of
// `level` with the tower of run seed `seed`, played by a player of `traits`
// whose aim errors come from the seed, the level and the player's name: the
// same three give the same run every time.
RunResult PlayTower(int level, uint64_t seed, const PlayerTraits& traits, double maxSeconds = kDefaultMaxSeconds);

}  // namespace playtest
