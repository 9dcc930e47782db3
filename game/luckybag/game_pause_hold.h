#pragma once
// How a tapping panel stops game time while it shows: it keeps the time
// scale that was in force when it showed and puts exactly that back when it
// goes, whatever the way out (hidden, paid, destroyed with the scene). Over
// the pause panel that is 0 again, so the level behind stays paused.
#include <functional>

class BasePanel;

class GamePauseHold {
 public:
  // Stops game time; a second hold keeps the first one's time scale.
  void Hold();
  // Puts the kept time scale back; does nothing when not holding.
  void Release();
  bool Holding() const { return m_holding; }

 private:
  float m_before = 1.0f;
  bool m_holding = false;
};

// The panel's exit once game time is back. The exit's fade follows game
// time, so with the game still paused (the tapping panel was over the pause
// panel) it would never end and the panel's shade would stay over the pause
// panel's buttons: the panel then leaves at once.
void HideTappingPanel(BasePanel& panel, std::function<void()> cellBack);
