#pragma once
// Adds up the points of broken ring sets over a run of levels and keeps the
// best score in the settings store. A level's points are settled when it
// ends, at the finish or the ball's death: a ring that breaks after that
// counts nowhere, so the in-game label and the result panel read the same.
#include "engine/runtime/engine.h"

namespace Velt::Manager {

class ScoreHandler : public engine::Component {
 public:
  // One total for the whole run: it survives scene reloads.
  static inline int _score = 0;
  static inline engine::Event<int> OnScoreUpdated;
  static constexpr std::string_view HighScoreKey = "HighScore";

  void AddScore(int score);
  int GetCurrentScore() const { return _score; }
  void ResetScore() { _score = 0; }
  // The best score, raised to the current one when that is higher. Not
  // flushed: the store writes it out with the next flush.
  int GetnSetBestScore();
  // Takes the level up again after a death, at `score`: broken rings count
  // from here on.
  void ResumeRun(int score);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void CountBrokenRing(int points);
  void SettleLevel() { m_settled = true; }

  bool m_settled = false;
};

}  // namespace Velt::Manager
