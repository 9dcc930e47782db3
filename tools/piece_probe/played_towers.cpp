/*
 * Lets simulated players loose on the real game scene and totals how often the ball overlapped a
 * piece on the way. PlayTowers pairs the players with towers of every tier and hands each pair to
 * Play, which builds the scene, steps it frame by frame and feeds the ball's position to an
 * OverlapProbe. The settings, the brawn manager, the input and the tower seed are process-wide, so
 * Play sets them up before the scene loads and runs must follow one another.
 */
#include "tools/piece_probe/played_towers.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/input/input.h"
#include "engine/store/settings.h"
#include "game/core/ball.h"
#include "game/core/finish_set.h"
#include "game/core/tower_seed.h"
#include "game/progress/brawn_manager.h"
#include "tools/piece_probe/overlap_probe.h"
#include "tools/playtest/player_model.h"
#include "tools/playtest/screen_view.h"
#include "tools/playtest/tiers.h"

namespace pieceprobe {
namespace {

constexpr double kMaxSeconds = 180.0;

// Gives six players, two from each preset. The loop variable is a copy, so the preset goes in
// unchanged before the copy is altered and added again.
std::vector<playtest::PlayerTraits> Players() {
  std::vector<playtest::PlayerTraits> players;
  for (playtest::PlayerTraits traits :
       {playtest::PlayerTraits::Skilled(), playtest::PlayerTraits::Average(), playtest::PlayerTraits::Casual()}) {
    players.push_back(traits);
    traits.waitsForTheBounce = false;
    traits.name += " (no bounce wait)";
    players.push_back(traits);
  }
  return players;
}

Verdict Play(int level, unsigned seed, const playtest::PlayerTraits& traits) {
  engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
  BrawnManager::ResetInstance();
  engine::Input::Reset();
  Velt::Core::TowerSeed::Set(seed);
  // Declared outside the block so that its verdict can still be read once the runtime is gone.
  OverlapProbe probe;
  {
    engine::Runtime runtime;
    runtime.Scenes().RegisterFile("GameScene", "Scenes/GameScene");
    BrawnManager::Instance().tempLevelId = level;
    runtime.Scenes().LoadScene("GameScene");
    for (int frame = 0; frame < 2; ++frame) runtime.Step(kFrameSeconds);
    playtest::PlayerModel model(traits, Velt::Core::TowerSeed::ForLevel(seed, level));
    bool over = false;
    const auto death = Velt::Core::Ball::OnPlayerDeath.Subscribe([&] { over = true; });
    const auto finish = Velt::Core::FinishSet::OnLevelComplete.Subscribe([&] { over = true; });
    auto* ball = runtime.FindObjectOfType<Velt::Core::Ball>();
    auto* steps = ball->Owner().AddComponent<StepCount>();
    // Taken after the two loading frames, so neither the limit nor the player's clock includes
    // them.
    const double start = runtime.Time().gameTime;
    while (!over && runtime.Time().gameTime - start < kMaxSeconds) {
      model.Think(playtest::LookAtScreen(), runtime.Time().gameTime - start, kFrameSeconds);
      // A frame can pass without a physics step; comparing the step count keeps an unmoved ball
      // from being probed twice.
      const int before = steps->steps;
      runtime.Step(kFrameSeconds);
      // A dead ball is frozen where it died, and hidden.
      if (steps->steps != before && !ball->_isLevelComplete) probe.See(ball->GetTransform().Position(), kBallRadius);
    }
    // Both handlers hold a reference to the local `over`, so they must go before it does.
    Velt::Core::Ball::OnPlayerDeath.Unsubscribe(death);
    Velt::Core::FinishSet::OnLevelComplete.Unsubscribe(finish);
  }
  Velt::Core::TowerSeed::Set(std::nullopt);
  engine::Input::Reset();
  engine::InstallSettings(nullptr);
  return probe.Result();
}

}  // namespace

PlayedCount PlayTowers(int towers) {
  PlayedCount count;
  for (const playtest::PlayerTraits& traits : Players())
    for (const playtest::Tier& tier : playtest::Tiers())
      for (int tower = 0; tower < towers; ++tower) {
        const playtest::TowerPick pick = playtest::PickTower(tier, tower);
        const Verdict v = Play(pick.level, pick.seed, traits);
        ++count.runs;
        count.sank += v.sank;
        count.fellThrough += v.fellThrough;
        count.centreInside += v.centreInside;
        // The one figure that is a maximum over the runs rather than a sum.
        count.deepest = std::max(count.deepest, v.deepest);
      }
  return count;
}

std::string FormatPlayed(const PlayedCount& c) {
  std::ostringstream out;
  out << "played towers: " << c.runs << " runs, sank into a piece " << c.sank << ", fell through one " << c.fellThrough
      << ", centre inside one " << c.centreInside << ", deepest " << c.deepest;
  return out.str();
}

}  // namespace pieceprobe
