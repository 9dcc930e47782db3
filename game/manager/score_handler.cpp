/*
 * Keeps the run's total in a static counter and announces each change made by AddScore or
 * ResumeRun. Points of broken rings pass through CountBrokenRing, which a death or a finish shuts
 * off until ResumeRun opens it again; AddScore itself has no such gate.
 */
#include "game/manager/score_handler.h"

#include "engine/store/settings.h"
#include "game/core/ball.h"
#include "game/core/finish_set.h"
#include "game/core/ground_set.h"

namespace Velt::Manager {

void ScoreHandler::AddScore(int score) {
  _score += score;
  OnScoreUpdated.Raise(_score);
}

int ScoreHandler::GetnSetBestScore() {
  const int best = engine::Settings().GetInt(HighScoreKey, 0);
  // A tie writes nothing. With 50 stored, a score of 70 is stored and returned, while a score of
  // 40 returns 50.
  if (_score <= best) return best;
  engine::Settings().SetInt(HighScoreKey, _score);
  return _score;
}

void ScoreHandler::ResumeRun(int score) {
  _score = score;
  m_settled = false;
  OnScoreUpdated.Raise(_score);
}

void ScoreHandler::CountBrokenRing(int points) {
  if (!m_settled) AddScore(points);
}

void ScoreHandler::OnEnable() {
  Core::GroundSet::OnPieceDestroyed.Subscribe(this, &ScoreHandler::CountBrokenRing);
  Core::Ball::OnPlayerDeath.Subscribe(this, &ScoreHandler::SettleLevel);
  Core::FinishSet::OnLevelComplete.Subscribe(this, &ScoreHandler::SettleLevel);
}

void ScoreHandler::OnDisable() {
  Core::GroundSet::OnPieceDestroyed.Unsubscribe(this, &ScoreHandler::CountBrokenRing);
  Core::Ball::OnPlayerDeath.Unsubscribe(this, &ScoreHandler::SettleLevel);
  Core::FinishSet::OnLevelComplete.Unsubscribe(this, &ScoreHandler::SettleLevel);
}

// Shows the total carried over from earlier levels.
void ScoreHandler::OnStart() { OnScoreUpdated.Raise(_score); }

}  // namespace Velt::Manager

ENGINE_REGISTER_TYPE(Velt::Manager::ScoreHandler, "ScoreHandler")
