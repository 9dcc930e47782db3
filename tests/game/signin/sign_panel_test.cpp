// The daily sign-in: the day index by calendar days since the first
// sign-in, the free sign of the current day, make-ups by video, what each
// day pays, and what the stored record survives (a clock set back, a date
// that cannot be read, a panel left open past midnight, a video answered
// after the panel closed).
#include "game/signin/sign_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/host_scripted.h"
#include "engine/store/key_value_store.h"
#include "engine/store/settings.h"
#include "engine/ui/text.h"
#include "game/localisation/language_manager.h"
#include "game/progress/brawn_manager.h"
#include "game/ui/tips_panel.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

constexpr int64_t kSignInDay = 24 * 60 * 60;

// What a second connection to the settings file reads whenever the native
// layer is told that a common panel opened, as the tips panel tells it when
// it shows: what a kill at that moment would leave on disk.
class DiskReadingHost : public engine::ScriptedHost {
 public:
  struct OnDisk {
    int coins = 0;
    int dayStates[kSignDays] = {};
  };

  explicit DiskReadingHost(std::string path) : m_path(std::move(path)) {}

  engine::HostCallResult Call(std::string_view name, std::string_view parameter) override {
    if (name == "ADShowNative" && parameter == "101") {
      const auto disk = engine::KeyValueStore::OpenFile(m_path);
      OnDisk seen;
      seen.coins = disk->GetInt("TestCoins");
      for (int i = 0; i < kSignDays; ++i) seen.dayStates[i] = disk->GetInt("CheckInRecord" + std::to_string(i));
      readings.push_back(seen);
    }
    return ScriptedHost::Call(name, parameter);
  }

  std::vector<OnDisk> readings;

 private:
  std::string m_path;
};

class SignPanelTest : public testsupport::FlowTest {
 protected:
  SignPanelTest() { now = {2024, 5, 17, 12, 0, 0}; }

  SignPanel& Open() {
    SignPanel* panel = UIManager::Instance().ShowPanel<SignPanel>();
    EXPECT_NE(panel, nullptr);
    Frames(40);  // its first frame (Init) and the entrance
    return *panel;
  }
  void Close() {
    UIManager::Instance().HidePanel<SignPanel>();
    RunFor(1.0f);
  }
  // Confirms the reward notice, as the player does before going on.
  void ConfirmTips() {
    ASSERT_NE(Panel<TipsPanel>(), nullptr);
    Tap(*Panel<TipsPanel>()->getBtn);
    RunFor(1.0f);
  }
  // The first free sign-in, today; the panel is closed again afterwards.
  void FirstSignIn() {
    Open().Sign(1);
    ConfirmTips();
    Close();
  }

  // What a day card shows: its make-up button, its sign button, or the
  // signed mark (children 3, 4, 5).
  static std::string Look(SignPanel& panel, int day) {
    engine::SceneObject& card = *panel.checkInButtons.at(static_cast<size_t>(day) - 1);
    const bool makeUp = card.Child(3)->ActiveSelf(), sign = card.Child(4)->ActiveSelf();
    const bool signedMark = card.Child(5)->ActiveSelf();
    if (makeUp + sign + signedMark != 1) return "mixed";
    return makeUp ? "make-up" : sign ? "sign" : "signed";
  }
  static std::vector<std::string> Looks(SignPanel& panel) {
    std::vector<std::string> looks;
    for (int day = 1; day <= kSignDays; ++day) looks.push_back(Look(panel, day));
    return looks;
  }
  static int Coins() { return BrawnManager::Instance().Coins(); }
  // The amount the reward notice shows, or "" when it is not up.
};

TEST_F(SignPanelTest, TheFirstSignInPaysDayOneAndAnchorsTheCycleAtToday) {
  SignPanel& panel = Open();
  EXPECT_EQ(panel.diffDay, 0);
  EXPECT_EQ(Looks(panel),
            (std::vector<std::string>{"sign", "make-up", "make-up", "make-up", "make-up", "make-up", "make-up"}));
  panel.Sign(1);
  EXPECT_EQ(Coins(), 200);
  ASSERT_NE(Panel<TipsPanel>(), nullptr);
  EXPECT_EQ(TipsAmount(), "200");
  EXPECT_EQ(Panel<TipsPanel>()->image->Sprite(), "UI/Icons/coin");
  EXPECT_EQ(Look(panel, 1), "signed");
  EXPECT_TRUE(log.Contains("今日签到成功，未签到天数为0"));
  EXPECT_EQ(engine::Settings().GetInt("checkDayCount"), 1);
  EXPECT_EQ(engine::Settings().GetString("checkDay"), "2024-05-17");
  // The later days are stored as days to make up, the first as signed.
  EXPECT_EQ(engine::Settings().GetInt("CheckInRecord0"), 2);
  EXPECT_EQ(engine::Settings().GetInt("CheckInRecord6"), 1);
}

TEST_F(SignPanelTest, ASecondFreeSignOnTheFirstDayIsRefusedInTheCurrentLanguage) {
  FirstSignIn();
  Advance(11 * 60 * 60);  // 23:00, still the first calendar day
  for (const auto& [language, alert] :
       {std::pair{Language::English, "Signed in!"}, {Language::Chinese, "今日已签到!"}}) {
    LanguageManager::mLanguage = language;
    Open().Sign(1);
    EXPECT_EQ(LastAlert(), alert);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Panel<TipsPanel>(), nullptr);
    Close();
  }
}

TEST_F(SignPanelTest, DaysAreCalendarDaysNotSpansOf24Hours) {
  now = {2024, 5, 17, 23, 59, 0};
  FirstSignIn();
  now = {2024, 5, 18, 0, 1, 0};
  SignPanel& panel = Open();
  EXPECT_EQ(panel.diffDay, 1);
  EXPECT_EQ(Look(panel, 2), "sign");
  panel.Sign(2);
  EXPECT_EQ(Coins(), 200 + 400);
  EXPECT_EQ(TipsAmount(), "400");
}

TEST_F(SignPanelTest, AMissedDayStaysToMakeUpAndAVideoPaysIt) {
  FirstSignIn();
  Advance(3 * kSignInDay);
  SignPanel& panel = Open();
  EXPECT_EQ(panel.diffDay, 3);
  EXPECT_EQ(Looks(panel),
            (std::vector<std::string>{"signed", "make-up", "make-up", "sign", "make-up", "make-up", "make-up"}));
  panel.Sign(4);
  EXPECT_EQ(Coins(), 200 + 700);
  ConfirmTips();

  panel.BuSign(3);
  EXPECT_TRUE(log.Contains("补签2"));
  EXPECT_EQ(host.ParametersOf("TestADShowVideo"), std::vector<std::string>{"sign"});
  EXPECT_EQ(Coins(), 200 + 700) << "nothing is paid before the video says so";
  AnswerVideo(true);
  EXPECT_EQ(Coins(), 200 + 700 + 600);
  EXPECT_EQ(TipsAmount(), "600");
  EXPECT_EQ(Look(panel, 3), "signed");
  EXPECT_EQ(Look(panel, 2), "make-up");
  EXPECT_EQ(engine::Settings().GetInt("checkDayCount"), 2) << "a make-up is not a free sign-in";
  EXPECT_EQ(engine::Settings().GetString("checkDay"), "2024-05-17");
}

TEST_F(SignPanelTest, AFutureDayCanBeMadeUpAndPaysItsOwnReward) {
  FirstSignIn();
  Advance(2 * kSignInDay);
  Open().BuSign(7);
  AnswerVideo(true);
  EXPECT_EQ(Coins(), 200 + 5000);
  EXPECT_EQ(Look(*Panel<SignPanel>(), 7), "signed");
}

TEST_F(SignPanelTest, AVideoNotWatchedToTheEndPaysNothingAndSaysWhy) {
  FirstSignIn();
  Advance(2 * kSignInDay);
  for (const auto& [language, alert] :
       {std::pair{Language::English, "Only by watching the complete video can the endorsement be successful!"},
        {Language::Chinese, "观看完整视频才能补签成功!"}}) {
    LanguageManager::mLanguage = language;
    SignPanel& panel = Open();
    panel.BuSign(2);
    AnswerVideo(false);
    EXPECT_EQ(LastAlert(), alert);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Look(panel, 2), "make-up");
    EXPECT_EQ(engine::Settings().GetInt("CheckInRecord1"), 1);
    Close();
  }
}

// Seven or more days after the first sign-in there is no current day: the
// index stops at 7, every unsigned day is to be made up, and a free sign
// (which has no record to sign at index 7) pays nothing.
TEST_F(SignPanelTest, TenDaysLaterTheCycleIsOverAndAFreeSignPaysNothing) {
  FirstSignIn();
  Advance(10 * kSignInDay);
  SignPanel& panel = Open();
  EXPECT_EQ(panel.diffDay, 7);
  EXPECT_EQ(Looks(panel),
            (std::vector<std::string>{"signed", "make-up", "make-up", "make-up", "make-up", "make-up", "make-up"}));
  panel.Sign(7);
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Panel<TipsPanel>(), nullptr);
  EXPECT_EQ(engine::Settings().GetInt("checkDayCount"), 1);
  panel.BuSign(7);
  AnswerVideo(true);
  EXPECT_EQ(Coins(), 200 + 5000) << "the missed days can still be made up";
}

TEST_F(SignPanelTest, ADeviceDateBeforeTheFirstSignInHasNoCurrentDay) {
  FirstSignIn();
  Advance(-2 * kSignInDay);
  SignPanel& panel = Open();
  EXPECT_EQ(panel.diffDay, -2);
  EXPECT_EQ(Looks(panel),
            (std::vector<std::string>{"signed", "make-up", "make-up", "make-up", "make-up", "make-up", "make-up"}));
  panel.Sign(1);
  EXPECT_EQ(LastAlert(), "Signed in!");
  EXPECT_EQ(Coins(), 200);
}

// The date used to be written in the device's own short date form; a form
// this version cannot read (or a damaged value) restarts the count from
// today, and the days already signed are never paid again.
TEST_F(SignPanelTest, AStoredDateThatCannotBeReadCountsFromTodayAndPaysNoDayTwice) {
  for (const char* stored : {"17/05/2024", "2024/5/17", "", "2024-02-30"}) {
    SCOPED_TRACE(stored);
    engine::Settings().DeleteAll();
    BrawnManager::ResetInstance();
    engine::Settings().SetInt("checkDayCount", 2);
    engine::Settings().SetString("checkDay", stored);
    engine::Settings().SetInt("CheckInRecord0", 2);
    engine::Settings().SetInt("CheckInRecord1", 2);
    log.Clear();
    SignPanel& panel = Open();
    EXPECT_TRUE(log.Contains("cannot be read")) << "the bad value is reported";
    EXPECT_EQ(panel.diffDay, 0);
    EXPECT_EQ(engine::Settings().GetString("checkDay"), "2024-05-17");
    panel.Sign(1);
    EXPECT_EQ(Coins(), 0);
    Close();

    Advance(kSignInDay);
    Open().Sign(2);
    EXPECT_EQ(Coins(), 0) << "day 2 was signed before";
    EXPECT_TRUE(log.Contains("今日已签到"));
    Close();
    Advance(-kSignInDay);
  }
}

// One make-up video plays while the player signs today for free: each pays
// its own day, once.
TEST_F(SignPanelTest, AFreeSignWhileAMakeUpVideoPlaysPaysEachDayOnce) {
  FirstSignIn();
  Advance(3 * kSignInDay);
  SignPanel& panel = Open();
  panel.BuSign(3);
  panel.Sign(4);
  EXPECT_EQ(Coins(), 200 + 700);
  ConfirmTips();
  AnswerVideo(true);
  EXPECT_EQ(Coins(), 200 + 700 + 600) << "the video pays the day it was asked for, not today again";
  EXPECT_EQ(Look(panel, 3), "signed");
  EXPECT_EQ(Look(panel, 4), "signed");
}

TEST_F(SignPanelTest, OneAnswerPaysOnceAndASignedDayIsNeverPaidAgain) {
  FirstSignIn();
  Advance(kSignInDay);
  SignPanel& panel = Open();
  panel.BuSign(3);
  panel.BuSign(3);  // asked again before the answer: the second request replaces the first
  AnswerVideo(true);
  EXPECT_EQ(Coins(), 200 + 600);
  host.Inject("callMsg", "reward");  // a stray second answer finds nothing waiting
  Frames(1);
  EXPECT_EQ(Coins(), 200 + 600);
  ConfirmTips();

  panel.BuSign(3);
  AnswerVideo(true);
  EXPECT_EQ(Coins(), 200 + 600) << "day 3 is signed already";
  EXPECT_TRUE(log.Contains("day 3 is already signed"));
}

// Opened on the third day and left open past midnight: the sign button the
// player sees is yesterday's, but the free sign is today's, and yesterday
// becomes a day to make up.
TEST_F(SignPanelTest, APanelLeftOpenPastMidnightSignsTheNewDay) {
  FirstSignIn();
  now = {2024, 5, 19, 23, 59, 0};
  SignPanel& panel = Open();
  EXPECT_EQ(Look(panel, 3), "sign");
  Advance(2 * 60);
  panel.Sign(3);
  EXPECT_EQ(panel.diffDay, 3);
  EXPECT_EQ(Coins(), 200 + 700);
  EXPECT_EQ(Look(panel, 3), "make-up");
  EXPECT_EQ(Look(panel, 4), "signed");
}

TEST_F(SignPanelTest, AVideoAnsweredAfterThePanelClosedStillPays) {
  FirstSignIn();
  Advance(2 * kSignInDay);
  Open().BuSign(2);
  Close();
  ASSERT_EQ(Panel<SignPanel>(), nullptr);
  AnswerVideo(true);
  EXPECT_EQ(Coins(), 200 + 400);
  EXPECT_EQ(TipsAmount(), "400");
  ConfirmTips();
  EXPECT_EQ(Look(Open(), 2), "signed");
}

TEST_F(SignPanelTest, AGrantIsOnDiskBeforeItsNoticeShows) {
  engine::testing::TempFolder folder;
  engine::InstallSettings(engine::KeyValueStore::OpenFile(folder.File("settings.db")));
  DiskReadingHost disk(folder.File("settings.db"));
  engine::ScopedHost installed(disk);

  Open().Sign(1);
  ASSERT_FALSE(disk.readings.empty());
  EXPECT_EQ(disk.readings.back().coins, 200);
  EXPECT_EQ(disk.readings.back().dayStates[0], kSignDone);
  ConfirmTips();

  Advance(2 * kSignInDay);
  Close();
  Open().BuSign(2);
  disk.Inject("callMsg", "reward");
  Frames(1);
  EXPECT_EQ(Coins(), 200 + 400);
  EXPECT_EQ(disk.readings.back().coins, 200 + 400);
  EXPECT_EQ(disk.readings.back().dayStates[1], kSignDone);
  engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
}

TEST_F(SignPanelTest, TheCloseButtonHidesThePanelAndBringsBackTheHomePlacement) {
  SignPanel& panel = Open();
  host.calls.clear();
  Tap(*panel.closeBtn);
  RunFor(1.0f);
  EXPECT_EQ(Panel<SignPanel>(), nullptr);
  EXPECT_TRUE(log.Contains("删除面板"));
  EXPECT_EQ(host.ParametersOf("ADShowNative"), std::vector<std::string>{"106"}) << "back on the home screen";
}

TEST(SignReward, EachDayOfTheCyclePaysItsCoins) {
  struct Case {
    int dayIndex;
    int coins;
  };
  // -1 and 7 lie outside the cycle and fall back to day 1's 200.
  for (const Case& c : {Case{0, 200}, Case{1, 400}, Case{2, 600}, Case{3, 700}, Case{4, 900}, Case{5, 1000},
                        Case{6, 5000}, Case{-1, 200}, Case{7, 200}}) {
    EXPECT_EQ(SignReward(c.dayIndex), c.coins) << c.dayIndex;
  }
}

TEST_F(SignPanelTest, EveryDayCardShowsTheCoinsItPays) {
  SignPanel& panel = Open();
  ASSERT_EQ(panel.checkInButtons.size(), static_cast<size_t>(kSignDays));
  for (int day = 1; day <= kSignDays; ++day) {
    engine::SceneObject& card = *panel.checkInButtons[static_cast<size_t>(day) - 1];
    ASSERT_GE(card.ChildCount(), 6u);
    auto* amount = card.Child(2)->GetComponent<engine::ui::Text>();
    ASSERT_NE(amount, nullptr) << "day " << day;
    EXPECT_EQ(amount->text, std::to_string(SignReward(day - 1))) << "day " << day;
  }
}

}  // namespace
