#include "manager/result_panels.h"

#include "runtime/log.h"

namespace Velt::Manager {

// The shell's result panels are not part of this build yet; the run's end
// is logged so headless runs and the autoplayer can see it.
void ShowWinPanel() { engine::LogInfo("game", "level complete"); }
void ShowLostPanel() { engine::LogInfo("game", "ball died"); }

}  // namespace Velt::Manager
