#pragma once
// The home screen's coin and brawn labels, as the panels that pay rewards
// see them. Those panels are opened from the home panel, which includes
// them, so they cannot include the home panel back; it implements this.
class HomeCounters {
 public:
  virtual void ChangeCoins() = 0;
  virtual void ChangeBrawn() = 0;

 protected:
  ~HomeCounters() = default;
};

// Refreshes the brawn label, then the coin label, of the home panel if one
// is up (what a reward notice runs when the player confirms it); never
// makes a home panel.
void RefreshHomeCounters();
