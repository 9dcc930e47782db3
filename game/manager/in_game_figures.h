#pragma once
// Shows the run on the in-game panel: the score keeper's total and the game
// manager's progress, handed to the panel as they are raised. The shell's
// panels cannot see the run's classes (the run opens them), so the run
// reaches the panel from here, as it does the result panels.
#include "engine/runtime/engine.h"

namespace Velt::Manager {

class InGameFigures : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowScore(int score);
  void ShowProgress(float value);
};

}  // namespace Velt::Manager
