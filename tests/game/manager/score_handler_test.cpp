// The score over a run of levels: broken rings add their points, the total
// survives scene reloads, and the best score is kept under "HighScore".
#include "game/manager/score_handler.h"

#include "engine/store/settings.h"
#include "tests/support/event_log.h"
#include "tests/support/level_fixture.h"

namespace {

using testsupport::EventLog;
using Velt::Manager::ScoreHandler;

class ScoreHandlerTest : public testsupport::LevelTest {
 protected:
  // The total is static, so it outlives each test's scene and runtime. Zeroing it on both sides
  // keeps a total left by another test out of this one, and this test's total out of the next.
  ScoreHandlerTest() { ScoreHandler::_score = 0; }
  ~ScoreHandlerTest() override { ScoreHandler::_score = 0; }
};

TEST_F(ScoreHandlerTest, BrokenRingsAddUpAndTheTotalOutlivesTheScene) {
  // The log has to listen before the level loads, or the keeper's first announcement, entry 0
  // below, would be missed.
  EventLog<int> updates(ScoreHandler::OnScoreUpdated);
  LoadLevel(1);
  ASSERT_EQ(updates.Count(), 1u);
  EXPECT_EQ(std::get<0>(updates.entries[0]), 0) << "the keeper shows the total on its first frame";

  const auto rings = Rings();
  rings[5]->DestroyPiece(nullptr);  // worth the full 4
  rings[6]->_maxScore = 2;
  // The ring's own maximum caps what it pays: 4 + 2 makes the 6 expected in entry 2.
  rings[6]->DestroyPiece(nullptr);
  ASSERT_EQ(updates.Count(), 3u);
  EXPECT_EQ(std::get<0>(updates.entries[1]), 4);
  EXPECT_EQ(std::get<0>(updates.entries[2]), 6);

  LoadLevel(2);
  ASSERT_EQ(updates.Count(), 4u);
  EXPECT_EQ(std::get<0>(updates.entries[3]), 6) << "the next level's keeper announces the carried total";
  auto* keeper = runtime.FindObjectOfType<ScoreHandler>();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->GetCurrentScore(), 6);
  keeper->ResetScore();
  EXPECT_EQ(keeper->GetCurrentScore(), 0);
  EXPECT_EQ(updates.Count(), 4u) << "a reset announces nothing";
}

TEST_F(ScoreHandlerTest, TheBestScoreIsWrittenOnlyWhenBeaten) {
  struct Case {
    int storedBest;  // -1: nothing stored yet
    int score;
    int returned;
    int storedAfter;  // -1: still nothing stored
  };
  const Case cases[] = {
      {-1, 0, 0, -1},  // equal to the default: no write
      {30, 30, 30, 30}, {30, 31, 31, 31}, {30, 12, 30, 30}, {-1, 7, 7, 7},
  };
  LoadLevel(1);
  auto* keeper = runtime.FindObjectOfType<ScoreHandler>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "best " << c.storedBest << ", score " << c.score);
    // Each row starts without the key, so a best left by the row before cannot decide this one.
    engine::Settings().DeleteKey("HighScore");
    if (c.storedBest >= 0) engine::Settings().SetInt("HighScore", c.storedBest);
    ScoreHandler::_score = c.score;
    EXPECT_EQ(keeper->GetnSetBestScore(), c.returned);
    EXPECT_EQ(engine::Settings().HasKey("HighScore"), c.storedAfter >= 0);
    // The fallback of -1 matches the table's mark for nothing stored. In the first row a score of
    // 0 does not beat the default 0, so the key stays absent and -1 comes back.
    EXPECT_EQ(engine::Settings().GetInt("HighScore", -1), c.storedAfter);
  }
}

}  // namespace
