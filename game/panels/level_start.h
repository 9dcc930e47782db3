#pragma once
// The moves the result and pause panels share: every way out of a run
// first lets time run again.
//
// Starts the level in tempLevelId again for one brawn; false (the brawn
// panel opened) when there was none.
bool RestartLevel();
// Home through the loading scene; costs nothing.
void GoHomeFromRun();
// The level after tempLevelId, or level 1 once every level is unlocked.
void AdvanceToNextLevel();
