/*
 * Saves the time scale, sets it to 0 and later restores it; HideTappingPanel then reads the
 * restored scale to choose how the panel leaves.
 */
#include "game/luckybag/game_pause_hold.h"

#include "engine/runtime/time.h"
#include "game/ui/base_panel.h"

void GamePauseHold::Hold() {
  // Saving again would store the 0 set below and lose the scale to restore.
  if (m_holding) return;
  m_before = engine::Time::TimeScale();
  m_holding = true;
  engine::Time::SetTimeScale(0.0f);
}

void GamePauseHold::Release() {
  if (!m_holding) return;
  m_holding = false;
  engine::Time::SetTimeScale(m_before);
}

void HideTappingPanel(BasePanel& panel, std::function<void()> cellBack) {
  if (engine::Time::TimeScale() > 0.0f) {
    // The qualified name bypasses the panel's own override, which calls this function and would
    // recurse without end.
    panel.BasePanel::HidePanel(std::move(cellBack));
    return;
  }
  panel.Owner().SetActive(false);
  if (cellBack) cellBack();
}
