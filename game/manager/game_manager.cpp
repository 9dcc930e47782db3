#include "game/manager/game_manager.h"

#include <algorithm>

#include "game/core/finish_set.h"
#include "game/manager/result_panels.h"

namespace Velt::Manager {

void GameManager::Describe(engine::TypeBuilder<GameManager>& t) {
  t.Field("_ball", &GameManager::_ball)
      .Field("_rotator", &GameManager::_rotator)
      .Field("_deathMomentSeconds", &GameManager::_deathMomentSeconds);
  t.Operation("ShowEndScreen", &GameManager::ShowEndScreen);
}

void GameManager::OnEnable() {
  Core::Ball::OnPlayerDeath.Subscribe(this, &GameManager::HandleOnPlayerDeath);
  Core::FinishSet::OnLevelComplete.Subscribe(this, &GameManager::HandleOnLevelComplete);
  Core::Rotator::OnFinishPositionCalculated.Subscribe(this, &GameManager::HandleOnFinishPositionCalculated);
}

void GameManager::OnDisable() {
  Core::Ball::OnPlayerDeath.Unsubscribe(this, &GameManager::HandleOnPlayerDeath);
  Core::FinishSet::OnLevelComplete.Unsubscribe(this, &GameManager::HandleOnLevelComplete);
  Core::Rotator::OnFinishPositionCalculated.Unsubscribe(this, &GameManager::HandleOnFinishPositionCalculated);
}

// On game time: a pause during the moment holds the panel back with the rest
// of the game.
void GameManager::HandleOnPlayerDeath() { Invoke("ShowEndScreen", _deathMomentSeconds); }

// The lost panel is the game over: the run ends there, its best score
// taken, and whatever is played next (the replay, the next level, a level
// from home) starts again from 0.
void GameManager::ShowEndScreen() {
  const RunResult result = RunFigures();
  m_lostRunScore = result.score;
  if (_score) _score->ResetScore();
  ShowLostPanel(result);
}

// A won level's total carries on into the next level.
void GameManager::HandleOnLevelComplete() { ShowWinPanel(RunFigures()); }

RunResult GameManager::RunFigures() const {
  // The best score is taken (and raised to this score when it is higher) as the run ends.
  const int best = _score ? _score->GetnSetBestScore() : 0;
  return {ScoreHandler::_score, best, ProgressValue()};
}

void GameManager::HandleOnFinishPositionCalculated(engine::Vec3 position) {
  // Without an assigned ball, the object tagged "Player" is measured instead.
  _startTransform = _ball ? &_ball->Owner() : engine::Runtime::Current().FindWithTag("Player");
  _finishPosition = position;
  // Must come last, because GetDistance reads the two fields set just above.
  _fullDistance = GetDistance();
}

float GameManager::GetDistance() const {
  if (!_startTransform) return 0.0f;
  const engine::Vec3 ball = _startTransform->GetTransform().Position();
  // Depth is ignored: only x and y count towards the distance.
  return glm::length(engine::Vec2(ball.x, ball.y) - engine::Vec2(_finishPosition.x, _finishPosition.y));
}

float GameManager::ProgressValue() const {
  // Zero until a finish position arrives, and also when the ball starts on it; this avoids
  // dividing by zero.
  if (_fullDistance == 0.0f) return 0.0f;
  // With a full distance of 40 and 10 left, (10 - 40) / (0 - 40) = 0.75. A ball farther away than
  // at the start is held at 0.
  return std::clamp((GetDistance() - _fullDistance) / (0.0f - _fullDistance), 0.0f, 1.0f);
}

void GameManager::OnUpdate() { OnUpdateProgressValue.Raise(ProgressValue()); }

void GameManager::ContinueGameplay() {
  if (!_ball) return;
  CancelInvoke("ShowEndScreen");  // revived within the death's moment: no lost panel over the play
  if (_rotator) _rotator->_rotatorInputEnabled = true;
  // The same run goes on, with the total it had when the ball died.
  if (_score) _score->ResumeRun(m_lostRunScore.value_or(ScoreHandler::_score));
  m_lostRunScore.reset();
  _ball->StartRoutine(_ball->ReviveRoutine());
}

}  // namespace Velt::Manager

ENGINE_REGISTER_TYPE(Velt::Manager::GameManager, "GameManager")
