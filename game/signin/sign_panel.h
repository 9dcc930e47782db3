#pragma once
// The daily sign-in panel: coins for signing in on seven calendar days
// counted from the first sign-in. The current day is signed for free; any
// other unsigned day is made up ("补签") by watching a rewarded video. Each
// day pays once; the cycle does not restart after the seventh day.
//
// Each day object shows one of three controls, by its children 3, 4 and 5:
// the make-up button (calls BuSign(day)), the sign button of the current day
// (calls Sign(day)) and the signed mark. The buttons are wired in the
// template; day numbers are 1..7.
#include <array>
#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "game/signin/sign_in_record.h"
#include "game/ui/base_panel.h"

class SignPanel : public BasePanel {
 public:
  engine::Ref<engine::ui::Button> closeBtn;
  std::vector<engine::Ref<engine::SceneObject>> checkInButtons;  // the seven day objects, day 1 first
  std::array<int, kSignDays> checkInRecords{};                   // SignState of each day
  int diffDay = 0;  // the current day index: calendar days since the first sign-in, capped at rewardDay
  int signId = 0;   // day index of the last sign or make-up pressed
  int rewardDay = 7;

  // Wires the close button on the first run; every run computes the day
  // index and the day states and shows them.
  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;

  // Free sign of the current day; `id` is the pressed day's number (1..7),
  // but the day signed is always the current one.
  void Sign(int id);
  // Make-up sign of day `id` (1..7) by a rewarded video.
  void BuSign(int id);
  // Pays the coins of day index `today` and shows them in the tips panel.
  // Needs no panel: a video's reward is due after the panel has closed.
  static void GetReward(int today);

  static void Describe(engine::TypeBuilder<SignPanel>& t);

 private:
  // The day index and the day states from the store and today's date.
  void ComputeDayIndex();
  void LoadDayStates();
  void ShowDayStates();
  void StoreDayStates() const;
  int OpenDays() const;
  // The answer to a make-up video for day index `day`, whoever asked.
  static void OnMakeUpVideo(int day, bool watched);

  bool m_closeWired = false;
};
