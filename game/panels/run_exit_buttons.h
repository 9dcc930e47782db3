#pragma once
// The buttons that leave a run on the win, lost and pause panels, and the
// moves behind them. Every one of these panels has a replay, which costs one
// brawn, and a way home, which is free; its third button is its own: the
// next level on the win panel (for a brawn) and on the lost panel (for a
// rewarded video), resume on the pause panel. A click runs its operation
// first, then plays the button sound. Every way out of a run first lets time
// run again, since the pause panel froze it.
#include <functional>

#include "engine/runtime/engine.h"
#include "engine/ui/button.h"

struct RunExitButtons {
  const engine::Ref<engine::ui::Button>& restart;
  const engine::Ref<engine::ui::Button>& home;
  // The panel's own third button.
  const engine::Ref<engine::ui::Button>& own;

  // Replay and home run the panel's Restart and GoHome; the third button
  // runs `ownOperation`.
  template <typename Panel>
  void Wire(Panel& panel, void (Panel::*ownOperation)()) const {
    WireOne(restart, [&panel] { panel.Restart(); });
    WireOne(home, [&panel] { panel.GoHome(); });
    WireOne(own, [&panel, ownOperation] { (panel.*ownOperation)(); });
  }

 private:
  static void WireOne(const engine::Ref<engine::ui::Button>& button, std::function<void()> operation);
};

// Starts the level in tempLevelId again for one brawn; false (the brawn
// panel opened) when there was none.
bool RestartLevel();
// Home through the loading scene; costs nothing.
void GoHomeFromRun();
// The level after tempLevelId, or level 1 once every level is unlocked.
void AdvanceToNextLevel();
// Loads the level in tempLevelId through the loading scene, with the
// in-game placement.
void LoadLevel();
