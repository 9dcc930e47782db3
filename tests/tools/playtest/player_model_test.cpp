// The playtest's player model on towers built by hand: a perfect player
// always wins, one that never moves dies on the first row of glass under
// the ball, a blind one cannot correct at once, and a run is the same run
// every time for its seed.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/resources.h"
#include "tests/support/level_fixture.h"
#include "tools/playtest/playtest_run.h"

namespace {

using playtest::DeathCause;
using playtest::Outcome;
using playtest::PlayerModel;
using playtest::PlayerTraits;

// A row as a pattern of twelve 30-degree slots from angle 0, as the ring
// generator writes them: 'S' safe, 'D' glass, '.' gap; the ball hangs over
// slot 3 when the row is not turned.
struct TinyRow {
  std::string pattern;
  float turn = 0.0f;
};

class PlayerModelTest : public testsupport::LevelTest {
 protected:
  // Replaces level 1's rows with `rows` (the first one where the start set
  // stands) and the finish set under them.
  void BuildTinyTower(const std::vector<TinyRow>& rows) {
    Velt::Core::Rotator* tower = Tower();
    ASSERT_NE(tower, nullptr);
    tower->Reset();
    for (size_t i = 0; i < rows.size(); ++i) {
      const float y = -3.0f * static_cast<float>(i);
      engine::Resources::Instantiate(RegisterRow(rows[i].pattern), &tower->Owner(), [&](engine::SceneObject& row) {
        row.GetTransform().SetPosition({0.0f, y, 0.0f});
        row.GetTransform().SetRotation(engine::QuatFromEuler({0.0f, rows[i].turn, 0.0f}));
      });
    }
    const float finish = -3.0f * static_cast<float>(rows.size());
    engine::Resources::Instantiate("Game/Rings/Finish", &tower->Owner(), [&](engine::SceneObject& set) {
      set.GetTransform().SetPosition({0.0f, finish, 0.0f});
    });
    // The ball starts again above the first row, at rest.
    Velt::Core::Ball* ball = TheBall();
    ball->GetTransform().SetPosition({0.0f, 2.0f, -1.75f});
    ball->_rb->SetVelocity(engine::Vec3(0.0f));
  }

  playtest::RunResult Play(const PlayerTraits& traits, uint64_t seed = 1) {
    PlayerModel model(traits, seed);
    return playtest::PlayLoadedLevel(runtime, model, 60.0);
  }

 private:
  static std::string RegisterRow(const std::string& pattern) {
    nlohmann::json children = nlohmann::json::array();
    for (size_t slot = 0; slot < pattern.size(); ++slot) {
      if (pattern[slot] == '.') continue;
      children.push_back({{"template", pattern[slot] == 'D' ? "Game/Pieces/Danger" : "Game/Pieces/Safe"},
                          {"name", "Slot" + std::to_string(slot)},
                          {"rotation", {0.0f, 30.0f * static_cast<float>(slot), 0.0f}}});
    }
    const std::string path = "Test/Playtest/" + pattern;
    engine::Resources::Register(
        path, {{"name", pattern},
               {"components",
                {{{"type", "GroundSet"}, {"_forcePower", {5.0f, -2.0f, 0.0f}}, {"_torquePower", {1.0f, 0.0f, 0.0f}}}}},
               {"children", children}});
    return path;
  }
};

// The start row's gap and the next row's gap are under the ball: a ball
// left alone falls through both onto the glass of the third row.
const std::vector<TinyRow> kDropOntoGlass = {{"SSS.SSSSSSSS"}, {"SSS.SSSSSSS."}, {"SSDDDSSS..SS"}, {"S.SSSSSSSDSS"}};

TEST_F(PlayerModelTest, APlayerThatNeverMovesDiesOnTheFirstRowOfGlass) {
  LoadLevel(1);
  BuildTinyTower(kDropOntoGlass);
  const playtest::RunResult run = Play(PlayerTraits::Still());
  EXPECT_EQ(run.outcome, Outcome::Died);
  EXPECT_EQ(run.cause, DeathCause::Late) << "it saw the glass and did nothing about it";
  EXPECT_EQ(run.ringsBroken, 2) << "the two rows above the glass broke as the ball dropped past them";
}

// Five rows under the start set, of every kind the lists hold (single and
// double gaps, glass beside a gap, glass runs), at turns that put gap, safe
// piece or glass under the ball after each drop; one tower per case.
class PerfectPlayerTest : public PlayerModelTest, public ::testing::WithParamInterface<int> {};

TEST_P(PerfectPlayerTest, WinsTheTinyTower) {
  const std::vector<std::string> patterns = {"SSSSSSSSS..S", "SSDSSSS.SSDS", "DDSSSSDDSS.S", "SSSDDDDSSS.S",
                                             "SS..SSSS..SS", "DSSSDSSS.DSS", "SDSSSSSSS..S"};
  const int tower = GetParam();
  std::vector<TinyRow> rows = {{"SSSSSSSSS..S"}};  // the start set: a safe piece under the ball
  for (int i = 1; i <= 5; ++i)
    rows.push_back({patterns[static_cast<size_t>(tower + i * 3) % patterns.size()],
                    static_cast<float>((tower * 97 + i * 131) % 360)});
  LoadLevel(1);
  BuildTinyTower(rows);
  const playtest::RunResult run = Play(PlayerTraits::Perfect());
  EXPECT_EQ(run.outcome, Outcome::Won) << "cause " << static_cast<int>(run.cause) << ", rows passed "
                                       << run.ringsBroken;
  EXPECT_EQ(run.rests, 0);
}

INSTANTIATE_TEST_SUITE_P(Towers, PerfectPlayerTest, ::testing::Range(0, 8));

// Glass under the ball that no turn takes away (the same sight every
// frame): the player turns after its reaction time, sees the glass still
// there when the drag ends and turns again after its reaction time; a
// player blind after a drag sees it only when its blindness is over.
TEST_F(PlayerModelTest, APlayerBlindAfterADragTurnsAgainOnlyAReactionTimeLater) {
  LoadLevel(2);
  playtest::ScreenView view;
  view.inPlay = true;
  view.ballAngle = 90.0f;
  view.ballY = 0.0f;
  playtest::SeenRing ring;
  ring.y = -1.0f;
  for (int a = 0; a < 360; ++a)
    ring.spots[static_cast<size_t>(a)] = a >= 75 && a < 105    ? playtest::Spot::Danger
                                         : a >= 150 && a < 190 ? playtest::Spot::Gap
                                                               : playtest::Spot::Safe;
  view.ringsBelow = {ring};
  const auto secondDragAfterFirstLift = [&](bool blind) {
    PlayerTraits traits{"test", 0.3f, 0.0f, 3000.0f, 0, false, false};
    traits.blindAfterDrag = blind;
    PlayerModel model(traits, 1);
    engine::Input::Reset();
    // Drags, as when the finger went down and lifted; the hint card's tap
    // (down and up in one frame) is none.
    std::vector<std::pair<double, double>> drags;
    double down = 0.0;
    for (int frame = 0; frame < 240 && drags.size() < 2; ++frame) {
      const double now = frame / 60.0;
      model.Think(view, now, 1.0f / 60.0f);
      runtime.Step(1.0f / 60.0f);
      if (engine::Input::TouchCount() == 0) continue;
      const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
      if (phase == engine::TouchPhase::Began) down = now;
      if (phase == engine::TouchPhase::Ended && now - down > 1.5 / 60.0) drags.emplace_back(down, now);
    }
    EXPECT_EQ(drags.size(), 2u) << (blind ? "blind" : "sighted");
    return drags.size() == 2 ? drags[1].first - drags[0].second : -1.0;
  };
  EXPECT_NEAR(secondDragAfterFirstLift(false), 0.3, 1.5 / 60.0);
  EXPECT_NEAR(secondDragAfterFirstLift(true), 0.6, 1.5 / 60.0);
}

// A whole run in a runtime of its own, twice: the same tower, the same aim
// errors, the same frames.
TEST(PlaytestRunTest, ARunIsTheSameForItsSeedLevelAndPlayer) {
  engine::LogSetStderr(false);
  const playtest::RunResult first = playtest::PlayTower(7, 3, PlayerTraits::Average());
  const playtest::RunResult again = playtest::PlayTower(7, 3, PlayerTraits::Average());
  engine::LogSetStderr(true);
  EXPECT_EQ(again.outcome, first.outcome);
  EXPECT_EQ(again.cause, first.cause);
  EXPECT_EQ(again.seconds, first.seconds);
  EXPECT_EQ(again.ringsBroken, first.ringsBroken);
  EXPECT_EQ(again.rests, first.rests);
  EXPECT_GT(first.ringsBroken, 0) << "the player got somewhere";
}

}  // namespace
