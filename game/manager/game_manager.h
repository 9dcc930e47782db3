#pragma once
// Ties a level run together: opens the result panels (the lost one ends the
// run and starts the score again from 0), publishes the progress towards the
// finish every frame, and resumes play after a revive. The lost panel comes
// a moment after the death, once the ball has burst on the glass and the
// view has shaken.
#include <optional>

#include "engine/runtime/engine.h"
#include "game/core/ball.h"
#include "game/core/rotator.h"
#include "game/manager/score_handler.h"
#include "game/panels/run_result.h"

namespace Velt::Manager {

class GameManager : public engine::Component {
 public:
  engine::Ref<Core::Ball> _ball;
  engine::Ref<Core::Rotator> _rotator;
  float _fullDistance = 0.0f;
  engine::Vec3 _finishPosition{0.0f};
  engine::Ref<engine::SceneObject> _startTransform;
  engine::Ref<ScoreHandler> _score;
  // Seconds from the death to the lost panel: long enough to see the ball
  // burst (its drops live 0.45 s) and the view shake (0.35 s), short enough
  // not to keep a player waiting.
  float _deathMomentSeconds = 0.5f;

  static inline engine::Event<float> OnUpdateProgressValue;

  static void Describe(engine::TypeBuilder<GameManager>& t);

  ScoreHandler* GetScoreHandler() const { return _score.Get(); }
  void ContinueGameplay();

  // The lost panel, after the death's moment.
  void HandleOnPlayerDeath();
  void ShowEndScreen();
  void HandleOnLevelComplete();
  void HandleOnFinishPositionCalculated(engine::Vec3 position);
  float GetDistance() const;
  float ProgressValue() const;
  // The score, the best score and the progress, for the result panel.
  RunResult RunFigures() const;

 protected:
  void OnCreate() override { _score = GetComponent<ScoreHandler>(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  std::optional<int> m_lostRunScore;  // the total the run had when its lost panel opened
};

}  // namespace Velt::Manager
