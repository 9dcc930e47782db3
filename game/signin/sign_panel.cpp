#include "game/signin/sign_panel.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "game/bridge/ad_show.h"
#include "game/bridge/client_ide_system.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/button_sound.h"
#include "game/ui/home_counters.h"
#include "game/ui/tips_panel.h"
#include "game/ui/ui_manager.h"

ENGINE_REGISTER_COMPONENT(SignPanel)

namespace {

// Reward type of the tips panel's coin picture.
constexpr int kCoinReward = 1;
// Children of a day object that show its make-up button, its sign button
// and its signed mark.
constexpr size_t kMakeUpChild = 3;
constexpr size_t kSignChild = 4;
constexpr size_t kSignedChild = 5;

void ShowDayControl(engine::SceneObject& day, bool makeUp, bool sign, bool signedMark) {
  day.Child(kMakeUpChild)->SetActive(makeUp);
  day.Child(kSignChild)->SetActive(sign);
  day.Child(kSignedChild)->SetActive(signedMark);
}

}  // namespace

void SignPanel::Describe(engine::TypeBuilder<SignPanel>& t) {
  DescribeBase(t);
  t.Field("closeBtn", &SignPanel::closeBtn)
      .Field("checkInButtons", &SignPanel::checkInButtons)
      .Operation("Sign", &SignPanel::Sign)
      .Operation("BuSign", &SignPanel::BuSign);
}

void SignPanel::Init() {
  if (!m_closeWired) {
    m_closeWired = true;
    closeBtn->onClick.Subscribe([] {
      UIManager::Instance().HidePanel<SignPanel>();
      PlayButtonSound();
    });
  }
  ComputeDayIndex();
  LoadDayStates();
  ShowDayStates();
}

void SignPanel::ComputeDayIndex() {
  if (const std::optional<int> days = DaysSinceFirstSignIn()) diffDay = std::min(*days, rewardDay);
  engine::LogInfo("sign", "day index " + std::to_string(diffDay));
}

void SignPanel::LoadDayStates() {
  for (int i = 0; i < kSignDays; ++i) {
    checkInRecords[i] = StoredSignState(i);
    if (i > diffDay && checkInRecords[i] != kSignDone) checkInRecords[i] = kSignMakeUp;
  }
}

void SignPanel::ShowDayStates() {
  for (size_t i = 0; i < checkInButtons.size() && i < checkInRecords.size(); ++i) {
    engine::SceneObject* day = checkInButtons[i].Get();
    if (!day || day->ChildCount() <= kSignedChild) {
      engine::LogError("sign", "day object " + std::to_string(i + 1) + " needs its make-up, sign and signed children");
      continue;
    }
    const int state = checkInRecords[i];
    const bool current = static_cast<int>(i) == diffDay;
    if (state == kSignDone) {
      ShowDayControl(*day, false, false, true);
    } else if (current && (state == kSignOpen || state == kSignMakeUp)) {
      ShowDayControl(*day, false, true, false);
    } else if (state == kSignMakeUp) {
      ShowDayControl(*day, true, false, false);
    }
  }
}

void SignPanel::StoreDayStates() const {
  for (int i = 0; i < kSignDays; ++i) StoreSignState(i, checkInRecords[i]);
}

int SignPanel::OpenDays() const {
  return static_cast<int>(std::count(checkInRecords.begin(), checkInRecords.end(), kSignOpen));
}

void SignPanel::Sign(int id) {
  signId = id - 1;
  // The panel may have stayed open past midnight: the day signed for free
  // is today's, never one that has been missed since it opened.
  Init();
  if (SignInCount() >= 1 && diffDay <= 0) {
    AdShow::AdAlert("今日已签到!", "Signed in!");
    return;
  }
  // Seven or more days after the first sign-in no day is the current one:
  // what is left unsigned can only be made up.
  if (diffDay >= kSignDays) {
    engine::LogInfo("sign", "the cycle's seven days are over; nothing to sign for free");
    return;
  }
  assert(diffDay >= 0 && "a day index before the first day comes only after a first sign-in, refused above");
  if (checkInRecords[diffDay] < kSignDone) {
    checkInRecords[diffDay] = kSignDone;
    engine::LogInfo("sign", "今日签到成功，未签到天数为" + std::to_string(OpenDays()));
    SetSignInCount(SignInCount() + 1);
    if (diffDay == 0) AnchorSignInCycle();
    // The day is marked signed in the store before it pays: the coins'
    // flush writes both at once, so no kill in between can pay it twice.
    StoreDayStates();
    GetReward(diffDay);
  } else {
    engine::LogInfo("sign", "今日已签到");
  }
  StoreDayStates();
  SaveSignIn();
  Init();
}

void SignPanel::BuSign(int id) {
  signId = id - 1;
  engine::LogInfo("sign", "补签" + std::to_string(signId));
  if (signId < 0 || signId >= kSignDays) {
    engine::LogError("sign", "make-up asked for day " + std::to_string(id) + "; the days are 1 to 7");
    return;
  }
  Init();
  // The request keeps its own day: a free sign pressed while the video
  // plays changes signId, not the day this video makes up.
  const int day = signId;
  ClientIdeSystem::Control(ClientIde::Video, "sign", true,
                           BoolCallback([day](bool watched) { OnMakeUpVideo(day, watched); }));
}

void SignPanel::OnMakeUpVideo(int day, bool watched) {
  if (!watched) {
    AdShow::AdAlert("观看完整视频才能补签成功!",
                    "Only by watching the complete video can the endorsement be successful!");
    return;
  }
  // The store decides, not a panel's copy: the day may have been signed
  // since the video was asked for, and the panel may be gone.
  if (StoredSignState(day) == kSignDone) {
    engine::LogInfo("sign", "day " + std::to_string(day + 1) + " is already signed; the video pays nothing");
    return;
  }
  StoreSignState(day, kSignDone);
  GetReward(day);
  // A panel that is still up (or was opened again meanwhile) shows the
  // day signed; it reads the states from the store, so a panel whose first
  // frame has not come yet cannot write its empty records over them.
  if (SignPanel* panel = UIManager::Instance().FindPanel<SignPanel>()) {
    panel->Init();
    panel->StoreDayStates();
  }
  SaveSignIn();
}

void SignPanel::GetReward(int today) {
  const int coins = SignReward(today);
  BrawnManager::Instance().AddCoins(coins);
  if (TipsPanel* tips = UIManager::Instance().ShowPanel<TipsPanel>()) {
    tips->UpdateContext(kCoinReward, coins, [] { RefreshHomeCounters(); });
  }
}

void SignPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

void SignPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}
