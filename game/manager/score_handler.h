#pragma once
// Adds up the points of broken ring sets over the whole program run and
// keeps the best score in the settings store.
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

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
};

}  // namespace Velt::Manager
