#pragma once
// The panels that end a level run. Kept apart from the game manager so the
// run's logic does not depend on how the shell draws its panels.
namespace Velt::Manager {

void ShowWinPanel();
void ShowLostPanel();

}  // namespace Velt::Manager
