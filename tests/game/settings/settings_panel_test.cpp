// The settings panel and its exit and logout confirmations, opened from the
// home screen by taps: what the channel shows, the way out, and the audio
// switches working the audio player.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_listener.h"
#include "game/audio/bk_music.h"
#include "game/localisation/language_manager.h"
#include "game/panels/main_panel.h"
#include "game/progress/brawn_manager.h"
#include "game/settings/exit_panel.h"
#include "game/settings/logout_panel.h"
#include "game/settings/setting_panel.h"
#include "tests/support/ui_flow_fixture.h"

namespace {

// Each test opens the panel by a tap from the home screen and then plays the native layer's part
// by answering channel requests. What the game sent back is read from the calls the host recorded,
// by message name.
class SettingsPanelTest : public testsupport::FlowTest {
 protected:
  // A fresh start (the start scene brings the audio player) into the home
  // screen.
  void StartAtHome() {
    runtime.Scenes().LoadScene(0);
    Frames(2);
    FinishLoading();
    Frames(30);
    EXPECT_EQ(ActiveScene(), "MainScene");
  }
  // The home screen's settings button.
  SettingPanel& OpenSettings() {
    // The home screen is loaded only when it is not there yet, so a test that loops over cases
    // reopens the settings in one running session.
    if (!Panel<MainPanel>()) StartAtHome();
    Tap(*Panel<MainPanel>()->settingBtn);
    Frames(30);
    SettingPanel* settings = Panel<SettingPanel>();
    EXPECT_NE(settings, nullptr);
    return *settings;
  }
  // The native layer answers every channel request waiting, with the same record.
  void AnswerChannels(const std::string& json) {
    while (!receiver->ActionCh.empty()) SendChannel(json);
  }
  // Asks for the whole chain of parents, so a button whose own switch is on still counts as not
  // shown when something above it is hidden.
  bool Shown(const engine::Ref<engine::ui::Button>& button) const { return button->Owner().ActiveInHierarchy(); }
  // A source can be playing and still be silent. All four conditions are needed so that the answer
  // holds whichever way the music is switched off: stopped, muted, turned down, or silenced at the
  // listener.
  static bool MusicHeard() {
    const engine::AudioSource& music = *BKMusic::Instance()->bgmSource;
    return music.IsPlaying() && !music.Mute() && music.Volume() > 0.0f && engine::AudioListener::Volume() > 0.0f;
  }
  // The count grows over a whole test, so a second quit would show as 2.
  size_t Quits() const { return host.ParametersOf("ADShowQuit").size(); }
};

TEST_F(SettingsPanelTest, TheChannelDecidesTheContactLineAndTheLogoutButton) {
  struct Case {
    const char* channel;
    Language language;
    bool mailShown;
    const char* mailLine;
    bool logoutShown;
  };
  for (const Case& c : {
           Case{R"({"showMail": false, "mail": "a@b.cn", "showLogout": true})", Language::English, false,
                "Email:a@b.cn", true},
           Case{R"({"showMail": true, "mail": "", "showLogout": false})", Language::English, true, "Email:", false},
           Case{R"({"showMail": true, "mail": "", "showLogout": false})", Language::Chinese, true, "客服邮箱:", false},
           Case{R"({"showMail": true, "mail": "help@game.cn"})", Language::Chinese, true, "客服邮箱:help@game.cn",
                false},
       }) {
    SCOPED_TRACE(c.channel);
    // Set before the panel opens, so that the prefix is already decided by the case's language
    // when the answer arrives.
    LanguageManager::mLanguage = c.language;
    SettingPanel& settings = OpenSettings();
    AnswerChannels(c.channel);
    EXPECT_EQ(settings.email->Owner().ActiveSelf(), c.mailShown);
    EXPECT_EQ(settings.email->text, c.mailLine);
    EXPECT_EQ(Shown(settings.logoutBtn), c.logoutShown);
    UIManager::Instance().HidePanel<SettingPanel>();
    // Lets the exit motion end before the next case taps the settings button on the home screen.
    RunFor(1.0f);
  }
}

TEST_F(SettingsPanelTest, TheOppoStoreChannelsHideTheAudioSwitchesAndNoOtherDoes) {
  struct Case {
    const char* channel;
    bool hidden;
  };
  for (const Case& c : {Case{"oppo", true}, Case{"oppo_rpk", true}, Case{"oppo_o_rpk", true}, Case{"other", false},
                        Case{"vivo", false}}) {
    SCOPED_TRACE(c.channel);
    SettingPanel& settings = OpenSettings();
    // Joined from three pieces; for the first case the record reads {"channelName": "oppo"}.
    AnswerChannels(std::string(R"({"channelName": ")") + c.channel + R"("})");
    // This loop can fail only for the hiding channels, as the condition is false whenever hidden
    // is false. The two checks after it cover the other channels.
    for (const auto* button :
         {&settings.musicOpenBtn, &settings.musicCloseBtn, &settings.soundOpenBtn, &settings.soundCloseBtn})
      EXPECT_FALSE(Shown(*button) && c.hidden) << (*button)->Owner().Name();
    // Not hidden: one button of each pair shows.
    EXPECT_EQ(Shown(settings.musicOpenBtn) || Shown(settings.musicCloseBtn), !c.hidden);
    EXPECT_EQ(Shown(settings.soundOpenBtn) || Shown(settings.soundCloseBtn), !c.hidden);
    UIManager::Instance().HidePanel<SettingPanel>();
    RunFor(1.0f);
  }
}

TEST_F(SettingsPanelTest, CloseHidesThePanelAndTellsTheNativeLayerTheHomeIsBack) {
  SettingPanel& settings = OpenSettings();
  EXPECT_EQ(host.ParametersOf("ADShowNative").back(), "101") << "the common panel placement on show";
  Tap(*settings.closeBtn);
  // Read before time moves on, so the message has to go out with the tap itself and not when the
  // exit motion ends.
  EXPECT_EQ(host.ParametersOf("ADShowNative").back(), "106");
  RunFor(1.0f);
  EXPECT_EQ(Panel<SettingPanel>(), nullptr);
}

TEST_F(SettingsPanelTest, ExitWhereTheChannelShowsItAsksFirstCancelKeepsTheGameConfirmQuits) {
  SettingPanel& settings = OpenSettings();
  // Serves the requests left from opening the panel. The tap on the exit button asks the channel
  // again, which is why a second answer follows it.
  AnswerChannels(R"({"showExit": true})");
  Tap(*settings.exitBtn);
  AnswerChannels(R"({"showExit": true})");
  Frames(30);
  ExitPanel* exit = Panel<ExitPanel>();
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->Owner().ActiveSelf());
  EXPECT_EQ(host.ParametersOf("ADShowNative").back(), "101");
  EXPECT_EQ(Quits(), 0u);

  Tap(*exit->noBtn);
  RunFor(1.0f);
  EXPECT_EQ(Panel<ExitPanel>(), nullptr);
  EXPECT_EQ(Quits(), 0u);
  EXPECT_NE(Panel<SettingPanel>(), nullptr) << "cancel goes back to the settings";

  Tap(*settings.exitBtn);
  AnswerChannels(R"({"showExit": true})");
  Frames(30);
  // The first confirmation was removed after the cancel, so its pointer must not be used again;
  // the second one is looked up afresh.
  exit = Panel<ExitPanel>();
  ASSERT_NE(exit, nullptr);
  Tap(*exit->yesBtn);
  // The quit goes out with the tap, while the panel still has its exit motion ahead.
  EXPECT_EQ(Quits(), 1u);
  RunFor(1.0f);
  EXPECT_EQ(Panel<ExitPanel>(), nullptr);
}

TEST_F(SettingsPanelTest, ExitWhereTheChannelHasNoExitDialogueQuitsAtOnce) {
  SettingPanel& settings = OpenSettings();
  // With the queue emptied here, the answer after the tap can only serve the exit button's own
  // request.
  AnswerChannels(R"({"showExit": false})");
  Tap(*settings.exitBtn);
  EXPECT_EQ(Quits(), 0u) << "the decision waits for the channel";
  AnswerChannels(R"({"showExit": false})");
  EXPECT_EQ(Quits(), 1u);
  RunFor(1.0f);
  EXPECT_EQ(Panel<ExitPanel>(), nullptr) << "never shown, and gone";
}

TEST_F(SettingsPanelTest, LogoutAsksThenLogsOutAndStaysUntilClosed) {
  SettingPanel& settings = OpenSettings();
  AnswerChannels(R"({"showLogout": true})");
  Tap(*settings.logoutBtn);
  Frames(30);
  LogoutPanel* logout = Panel<LogoutPanel>();
  ASSERT_NE(logout, nullptr);
  EXPECT_EQ(host.ParametersOf("ADShowNative").back(), "101");

  Tap(*logout->yesBtn);
  EXPECT_EQ(host.ParametersOf("onLogout").size(), 1u);
  RunFor(1.0f);
  EXPECT_EQ(Panel<LogoutPanel>(), logout) << "the panel stays";

  Tap(*logout->noBtn);
  EXPECT_EQ(host.ParametersOf("ADShowNative").back(), "106");
  RunFor(1.0f);
  EXPECT_EQ(Panel<LogoutPanel>(), nullptr);
  // Still one: closing with the no button must not send a second logout.
  EXPECT_EQ(host.ParametersOf("onLogout").size(), 1u);
}

TEST_F(SettingsPanelTest, TheAudioButtonsSwitchTheAudioPlayerAndTheOtherButtonOfThePairShows) {
  SettingPanel& settings = OpenSettings();
  // A channel that keeps the audio switches; on an oppo one there would be no button to tap.
  AnswerChannels(R"({"channelName": "other"})");
  ASSERT_TRUE(MusicHeard()) << "the start scene started the music";
  ASSERT_TRUE(Shown(settings.musicCloseBtn));
  ASSERT_FALSE(Shown(settings.musicOpenBtn));

  Tap(*settings.musicCloseBtn);
  EXPECT_FALSE(MusicHeard());
  EXPECT_TRUE(Shown(settings.musicOpenBtn));
  EXPECT_FALSE(Shown(settings.musicCloseBtn));
  Tap(*settings.musicOpenBtn);
  EXPECT_TRUE(MusicHeard());
  EXPECT_TRUE(Shown(settings.musicCloseBtn));

  Tap(*settings.soundCloseBtn);
  EXPECT_EQ(BrawnManager::Instance().SoundValue(), 0.0f);
  EXPECT_TRUE(Shown(settings.soundOpenBtn));
  EXPECT_FALSE(Shown(settings.soundCloseBtn));
  // Music and sound are separate switches. As MusicHeard also looks at the listener's volume, this
  // fails if the sound switch silences everything through the listener.
  EXPECT_TRUE(MusicHeard());
  Tap(*settings.soundOpenBtn);
  EXPECT_FLOAT_EQ(BrawnManager::Instance().SoundValue(), 1.0f);
  EXPECT_TRUE(Shown(settings.soundCloseBtn));
}

}  // namespace
