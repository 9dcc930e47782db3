/*
 * Plays one tower with a player model, frame by frame, and records how the run ended. State shared
 * by the process (settings, progress, input, tower seed) is set up first, then a runtime is
 * created, the level loaded and the play loop entered. In each frame the model looks and acts
 * before the game steps, while event subscriptions note deaths, finishes and broken rings. The
 * shared state is put back once the runtime is gone.
 */
#include "tools/playtest/playtest_run.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/store/settings.h"
#include "game/core/ball.h"
#include "game/core/finish_set.h"
#include "game/core/ground_set.h"
#include "game/core/obstacle.h"
#include "game/core/rotator.h"
#include "game/core/tower_seed.h"
#include "game/progress/brawn_manager.h"

namespace playtest {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Less than this of vertical motion in a frame is lying still: a bounce
// moves the ball centimetres a frame even at its top.
constexpr float kStillPerFrame = 1e-4f;

// FNV-1a: a stable number for a player's name on every build.
uint64_t NameHash(const std::string& name) {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return hash;
}

// Counts rests from the ball's height, one call a frame. With frames of 1/60 s, the 30th still
// frame reaches 0.5 s: the rest is counted and its whole 0.5 s added at once, then each further
// still frame adds its own time. Shorter pauses add nothing.
class RestWatch {
 public:
  void See(float y, double frameSeconds, RunResult& result) {
    if (m_lastY && std::fabs(y - *m_lastY) < kStillPerFrame) {
      m_still += frameSeconds;
      if (m_still >= kRestSeconds && !m_counted) {
        m_counted = true;
        ++result.rests;
        result.restSeconds += m_still;
      } else if (m_counted) {
        result.restSeconds += frameSeconds;
      }
    } else {
      // Any real movement ends the rest, so the next one must last the full time again to count.
      m_still = 0.0;
      m_counted = false;
    }
    m_lastY = y;
  }

 private:
  std::optional<float> m_lastY;
  double m_still = 0.0;
  bool m_counted = false;
};

double GlassPerRow(engine::Runtime& runtime) {
  const auto* tower = runtime.FindObjectOfType<Velt::Core::Rotator>();
  if (!tower) return 0.0;
  int rows = 0, glass = 0;
  for (engine::SceneObject* child : tower->Owner().Children()) {
    if (!child->GetComponent<Velt::Core::GroundSet>()) continue;
    ++rows;
    for (engine::SceneObject* piece : child->Children())
      glass += piece->GetComponent<Velt::Core::Obstacle>() != nullptr;
  }
  // Takes one set off the count: 41 sets with 80 glass pieces give 80 / 40 = 2.0. The test for
  // more than one row also avoids dividing by zero.
  return rows > 1 ? static_cast<double>(glass) / (rows - 1) : 0.0;  // the start set is a ring without glass
}

}  // namespace

RunResult PlayLoadedLevel(engine::Runtime& runtime, PlayerModel& model, double maxSeconds) {
  RunResult result;
  bool died = false, finished = false;
  const auto death = Velt::Core::Ball::OnPlayerDeath.Subscribe([&] {
    died = true;
    // Asked at the moment of death, because the model's state may have moved on by the time the
    // loop ends.
    result.cause = model.CauseOfDeathNow();
  });
  const auto finish = Velt::Core::FinishSet::OnLevelComplete.Subscribe([&] { finished = true; });
  const auto broken = Velt::Core::GroundSet::OnPieceDestroyed.Subscribe([&](int) { ++result.ringsBroken; });
  RestWatch rests;
  const double start = runtime.Time().gameTime;
  // The limit is checked between frames, so a run can pass it by up to a frame.
  while (!died && !finished && runtime.Time().gameTime - start < maxSeconds) {
    const ScreenView view = LookAtScreen();
    model.Think(view, runtime.Time().gameTime - start, kFrameSeconds);
    runtime.Step(kFrameSeconds);
    if (const auto* ball = runtime.FindObjectOfType<Velt::Core::Ball>())
      rests.See(ball->GetTransform().Position().y, kFrameSeconds, result);
  }
  // The handlers hold references to this function's locals, so they must be removed before it
  // returns.
  Velt::Core::Ball::OnPlayerDeath.Unsubscribe(death);
  Velt::Core::FinishSet::OnLevelComplete.Unsubscribe(finish);
  Velt::Core::GroundSet::OnPieceDestroyed.Unsubscribe(broken);
  // A finish outranks a death in the same frame, and the cause noted by that death is then
  // cleared.
  result.outcome = finished ? Outcome::Won : died ? Outcome::Died : Outcome::Unfinished;
  if (result.outcome != Outcome::Died) result.cause = DeathCause::None;
  result.seconds = runtime.Time().gameTime - start;
  return result;
}

RunResult PlayTower(int level, uint64_t seed, const PlayerTraits& traits, double maxSeconds) {
  engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
  BrawnManager::ResetInstance();
  engine::Input::Reset();
  Velt::Core::TowerSeed::Set(seed);
  RunResult result;
  {
    engine::Runtime runtime;
    runtime.Scenes().RegisterFile("GameScene", "Scenes/GameScene");
    // The level and the seed must both be set before the scene is loaded and the tower built.
    BrawnManager::Instance().tempLevelId = level;
    runtime.Scenes().LoadScene("GameScene");
    // The tower builds its rows on its first frame.
    for (int frame = 0; frame < 2; ++frame) runtime.Step(kFrameSeconds);
    // Mixing in the name gives players on the same tower different aim errors, yet repeats them on
    // the next run.
    PlayerModel model(traits, Velt::Core::TowerSeed::ForLevel(seed, level) ^ NameHash(traits.name));
    // Counted before play, while no ring has been broken by the player.
    const double glassPerRow = GlassPerRow(runtime);
    result = PlayLoadedLevel(runtime, model, maxSeconds);
    result.glassPerRow = glassPerRow;
  }
  // The block above has already destroyed the runtime, so it never runs without its settings or
  // seed.
  Velt::Core::TowerSeed::Set(std::nullopt);
  engine::Input::Reset();
  engine::InstallSettings(nullptr);
  return result;
}

}  // namespace playtest
