#pragma once
// The panels that end a level run. Kept apart from the game manager so the
// run's logic does not depend on how the shell draws its panels.
#include "game/panels/run_result.h"

namespace Velt::Manager {

// Each opens its panel and hands it the run's figures.
void ShowWinPanel(const RunResult& result);
void ShowLostPanel(const RunResult& result);

}  // namespace Velt::Manager
