#pragma once
// The lucky wheel: eight 45-degree sectors of coins and brawns. A spin costs
// `drawPrice` coins, or a rewarded video buys a run of five. Each spin draws
// its sector first, then turns the wheel four or five whole turns and more
// so that it stops with that sector under the pointer, then pays the prize
// and shows it in the tips panel.
//
// One busy state covers a spin from its start until its prize is taken, a
// whole five-spin run and a video asked for one: meanwhile the buttons are
// disabled and no spin can start or be cut short, so a run pays exactly
// five prizes. Only while the video is asked for does close stay usable, so
// a native layer that never answers cannot keep the player on the wheel.
// A wheel that goes while busy pays what is owed at once: the spin drawn
// but still turning, and the spins of its run not yet made.
//
// The draw gives sectors 1 to 7 only; sector 8 (4 brawns) is on the wheel
// and never comes up.
#include <functional>

#include "engine/runtime/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

class TurnPanel : public BasePanel {
 public:
  static constexpr float kTurnSeconds = 4.0f;
  static constexpr int kFiveDraws = 5;

  engine::Ref<engine::SceneObject> turnTable;  // the wheel; its z rotation turns
  engine::Ref<engine::ui::Button> adDrawBtn;   // five spins for a video
  engine::Ref<engine::ui::Button> coinDrawBtn;
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Text> price;
  int drawPrice = 500;
  engine::TweenId sequence = 0;  // the wheel's running turn; 0 when none
  int dwId = 0;                  // the sector drawn for the current spin, 1..8
  bool Drawflag = false;         // set when a prize of a five-spin run is taken: releases the next spin
  bool isFiveDraw = false;       // the current spins are a video's five-spin run

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;

  void PlayTurn();
  void AdPlayTurn();
  void PlayDraw();
  engine::Routine PlayFiveDraw();
  void OnTurnUpdate();
  void OnTurnFinished();

  // From a spin's start until its prize is taken, through a five-spin run
  // and while its video is asked for.
  bool IsBusy() const { return m_busy; }

  static void Describe(engine::TypeBuilder<TurnPanel>& t);

 protected:
  void OnDestroy() override;

 private:
  void SetButtons(bool interactable);
  void StartBusy();
  void EndBusy();
  // What the tips panel runs when the player takes the prize.
  void TakePrize();
  void OnVideo(bool watched);
  // Sets the wheel to the drawn sector's exact rest angle, in [0, 360).
  void RestOnDrawnSector();
  // Made outside the run's routine: a lambda's type kept in a coroutine
  // frame has no linkage, which GCC warns about.
  std::function<bool()> NextSpinReleased();
  // Pays what a wheel going while busy still owes; `showTips` puts each
  // prize in the tips panel (not while the panel is being destroyed).
  void Settle(bool showTips);

  bool m_busy = false;
  bool m_spinUnpaid = false;  // a sector is drawn and the wheel still turns to it
  bool m_runActive = false;   // a five-spin run's routine is running
  int m_runSpinsLeft = 0;     // spins of the run not started yet
  engine::RoutineId m_run = 0;
};
