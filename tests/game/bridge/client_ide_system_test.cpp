// Outgoing calls: names, test forms, parameters, log lines and where each
// callback waits for its reply.
#include "game/bridge/client_ide_system.h"

#include <gtest/gtest.h>

#include "game/bridge/ad_show.h"
#include "game/bridge/client_ide.h"
#include "tests/support/bridge_fixture.h"

namespace {

using bridgetest::BridgeTest;
using engine::HostCall;

// Drives the ClientIdeSystem::Control overloads and the AdShow helpers against a recording host,
// then plays the native side by sending replies with Send. Outgoing calls are compared as ordered
// pairs of name and parameter in host.calls, and the log lines through log. Callbacks wait on the
// receiver in two ways: Action and ActionString hold one callback, so a later request replaces an
// earlier one, while ActionBool and ActionIMG are queues. The last test needs no bridge and checks
// only the calendar day difference.
class ClientIdeSystemTest : public BridgeTest {
 protected:
  // Drops whatever the base fixture's setup has already sent, because the tests compare the whole
  // call list and not just its tail.
  ClientIdeSystemTest() { host.calls.clear(); }
};

TEST_F(ClientIdeSystemTest, TestFlagSendsTheTestVideoFormAndKeepsTheCallback) {
  bool answered = false;
  ClientIdeSystem::Control("ADShowVideo", "Coins", true, BoolCallback([&](bool) { answered = true; }));
  EXPECT_EQ(host.calls, (std::vector<HostCall>{{"TestADShowVideo", "Coins"}}));
  EXPECT_TRUE(
      log.Contains("<color=#005aff> ============== Cell: TestADShowVideo , parame: Coins ============ </color>"));
  EXPECT_TRUE(static_cast<bool>(receiver->Action));
  EXPECT_FALSE(answered);
}

TEST_F(ClientIdeSystemTest, TwoVideoRequestsAndOneReplyReachOnlyTheSecondCaller) {
  std::vector<std::string> answers;
  ClientIdeSystem::Control("ADShowVideo", "Coins", true,
                           BoolCallback([&](bool ok) { answers.push_back("first " + std::to_string(ok)); }));
  ClientIdeSystem::Control("ADShowVideo", "Brawns", true,
                           BoolCallback([&](bool ok) { answers.push_back("second " + std::to_string(ok)); }));
  Send("callMsg", "Brawns");
  Send("callMsg", "Brawns");
  EXPECT_EQ(answers, (std::vector<std::string>{"second 1"}));
}

TEST_F(ClientIdeSystemTest, AVideoCallWithoutACallbackEmptiesTheSlot) {
  ClientIdeSystem::Control("ADShowVideo", "Coins", true, BoolCallback([](bool) { FAIL() << "replaced"; }));
  // A request without a callback still takes over the slot. If the old callback were left there,
  // the next reply would run it and give the wrong caller an answer.
  ClientIdeSystem::Control("ADShowVideo", "Random props");
  Send("callMsg", "done");
  EXPECT_FALSE(static_cast<bool>(receiver->Action));
}

TEST_F(ClientIdeSystemTest, ShortcutCallsQueueTheirCallbackOtherNamesDropIt) {
  std::vector<bool> answers;
  ClientIdeSystem::Control("onInstallShortcut", BoolCallback([&](bool ok) { answers.push_back(ok); }));
  EXPECT_EQ(host.calls, (std::vector<HostCall>{{"onInstallShortcut", ""}}));
  EXPECT_TRUE(log.Contains("<color=#fbff00> ============== Cell: onInstallShortcut , parame:  ============ </color>"));
  // The call itself still goes out, but its callback is dropped, so the one entry counted below
  // belongs to the shortcut request.
  ClientIdeSystem::Control("onLogout", BoolCallback([&](bool) { answers.push_back(false); }));
  EXPECT_EQ(receiver->ActionBool.size(), 1u) << "a bool callback with a non-video, non-shortcut name is not kept";

  Send("callBool", "true");
  // One callback was queued and the first reply took it, so this reply meets an empty queue and is
  // ignored.
  Send("callBool", "true");
  EXPECT_EQ(answers, (std::vector<bool>{true}));
}

// Which holders of the receiver have something pending, in a fixed order.
std::string PendingHolders(const ClientIdeMessage& r) {
  std::string held;
  if (r.Action) held += "video ";
  if (!r.ActionBool.empty()) held += "shortcut ";
  if (!r.ActionIMG.empty()) held += "image ";
  if (!r.ActionCh.empty()) held += "channel ";
  if (r.ActionString) held += "text ";
  if (r.ActionAb) held += "paths ";
  return held;
}

TEST_F(ClientIdeSystemTest, TheCallbackTypeAndTheCallPickTheHolderAndTheLineColour) {
  struct Case {
    std::function<void()> call;
    const char* line;
    const char* held;  // the holders pending afterwards
  };
  const char* blue = "<color=#005aff> ============== Cell: ";
  const char* yellow = "<color=#fbff00> ============== Cell: ";
  const Case cases[] = {
      {[] { ClientIdeSystem::Control("ADShowVideo", "Coins", BoolCallback([](bool) {})); }, blue, "video "},
      {[] { ClientIdeSystem::Control("isStartupByShortcut", BoolCallback([](bool) {})); }, yellow, "shortcut "},
      // A bool callback for any other call has nowhere to wait.
      {[] { ClientIdeSystem::Control("onLogout", BoolCallback([](bool) {})); }, blue, ""},
      {[] { ClientIdeSystem::Control("CustomizeImg", 1, ImageCallback([](engine::SpriteRef) {})); },
       "<color=#fbff11> ============== Cell: ", "image "},
      {[] { ClientIdeSystem::Control("onChannelInfo", ChannelCallback([](ChannelObj) {})); }, yellow, "channel "},
      {[] { ClientIdeSystem::Control("YinSiZhengCeVal", TextCallback([](const std::string&) {})); }, yellow, "text "},
      {[] { ClientIdeSystem::Control("onAbPath", TextListCallback([](const std::vector<std::string>&) {})); }, yellow,
       "paths "},
  };
  for (const Case& c : cases) {
    ClientIdeMessage& r = *receiver;
    r.Action = nullptr;
    r.ActionBool.clear();
    r.ActionIMG.clear();
    r.ActionCh.clear();
    r.ActionString = nullptr;
    r.ActionAb = nullptr;
    log.Clear();
    c.call();
    ASSERT_EQ(log.Lines().size(), 1u) << c.held;
    EXPECT_EQ(log.Lines()[0].message.rfind(c.line, 0), 0u) << log.Lines()[0].message;
    EXPECT_EQ(PendingHolders(*receiver), c.held) << log.Lines()[0].message;
  }
}

// Text literals must not turn into the bool of a test flag or an audio switch.
TEST_F(ClientIdeSystemTest, EachOverloadSendsTheRightNameAndParameter) {
  ClientIdeSystem::Control("onReqOperate", 3);
  ClientIdeSystem::Control("ADShowNative", "101");
  ClientIdeSystem::Control("ADShowNative", "103", true);
  ClientIdeSystem::Control("ADInterstitial", true);
  ClientIdeSystem::Control("CustomizeImg", 2, ImageCallback([](engine::SpriteRef) {}));
  ClientIdeSystem::Control("YinSiZhengCeVal", TextCallback([](const std::string&) {}));
  ClientIdeSystem::Control(ClientIde::StopMusic, "bgm", false, 1.5f, 2.0f);  // the loop flag is not passed on
  ClientIdeSystem::Control(ClientIde::PlaySound, "click");
  ClientIdeSystem::Control(ClientIde::PauseMusic, false);
  ClientIdeSystem::Control(ClientIde::SetMusic, "bgm", false);
  ClientIdeSystem::Control(9);  // no audio call of that code
  EXPECT_EQ(host.calls, (std::vector<HostCall>{
                            {"onReqOperate", "3"},
                            {"ADShowNative", "101"},
                            {"TestADShowNative", "103"},
                            {"TestADInterstitial", ""},
                            {"CustomizeImg", "2"},
                            {"YinSiZhengCeVal", ""},
                            {"StopMusic", "bgm_true_1.5_2"},
                            {"PlaySound", "click_true_0_0"},
                            {"PauseMusic", "_false_0_0"},
                            {"OpenMusic", "bgm_false_0_0"},
                        }));
  EXPECT_TRUE(log.Contains("<color=#fbff11> ============== Cell: CustomizeImg , parame: 2 ============ </color>"));
  EXPECT_TRUE(log.Contains(
      "<color=#fbff00> ============== Cell: YinSiZhengCeVal , parame: 隐私政策内容 ============ </color>"));
  EXPECT_EQ(receiver->ActionIMG.size(), 1u);
  EXPECT_TRUE(static_cast<bool>(receiver->ActionString));
}

TEST_F(ClientIdeSystemTest, AudioFloatsUseTheShortGeneralForm) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{0.0f, "0"},
                        {-0.0f, "0"},
                        {2.0f, "2"},
                        {0.1f, "0.1"},
                        {1234567.0f, "1234567"},
                        {12345678.0f, "1.234568E+07"},
                        {0.00001f, "1E-05"}};
  for (const Case& c : cases)
    EXPECT_EQ(ClientIdeSystem::AudioParameter("r", true, c.value, 0.0f), std::string("r_true_") + c.text + "_0");
}

TEST_F(ClientIdeSystemTest, AMissingNativeMethodIsReportedToTheCallerAndTheCallbackStays) {
  host.MissingMethod("TestADShowVideo");
  bool answer = false;
  const auto result =
      ClientIdeSystem::Control("ADShowVideo", "Coins", true, BoolCallback([&](bool ok) { answer = ok; }));
  EXPECT_EQ(result, engine::HostCallResult::NoSuchMethod);
  Send("callMsg", "Coins");
  EXPECT_TRUE(answer) << "the callback was registered before the call failed";
}

TEST_F(ClientIdeSystemTest, WithoutAReceiverTheCallIsStillMade) {
  engine::Destroy(&receiver->Owner());
  Frames(1);
  host.calls.clear();
  EXPECT_EQ(ClientIdeSystem::Control("onChannelInfo", ChannelCallback([](ChannelObj) {})),
            engine::HostCallResult::Done);
  EXPECT_EQ(host.calls, (std::vector<HostCall>{{"onChannelInfo", ""}}));
  EXPECT_TRUE(log.Contains("no message receiver"));
}

TEST_F(ClientIdeSystemTest, AlertsAndTextPicksFollowTheLanguage) {
  LanguageManager::mLanguage = Language::English;
  // The Chinese text comes first and the English second, and just one of them is sent, chosen by
  // the language at the moment of the call.
  AdShow::AdAlert("进入下一关失败!", "Failed to next level!");
  EXPECT_EQ(AdShow::AdFanYi("中", "en"), "en");
  LanguageManager::mLanguage = Language::Chinese;
  AdShow::AdAlert("进入下一关失败!", "Failed to next level!");
  EXPECT_EQ(AdShow::AdFanYi("中", "en"), "中");
  EXPECT_EQ(host.ParametersOf("ADShowAlert"), (std::vector<std::string>{"Failed to next level!", "进入下一关失败!"}));
}

TEST_F(ClientIdeSystemTest, PlacementsSendTheirCodes) {
  AdShow::AdPause();
  AdShow::AdWin();
  AdShow::AdLost();
  AdShow::AdHome();
  AdShow::AdVibShort();
  AdShow::AdQuit();
  // Six placements give seven calls, so at least one of them sends more than one, and the order is
  // part of the check.
  EXPECT_EQ(host.calls, (std::vector<HostCall>{{"ADShowNative", "101"},
                                               {"TestADInterstitial", ""},
                                               {"TestADShowNative", "103"},
                                               {"TestADShowNative", "104"},
                                               {"ADShowNative", "106"},
                                               {"onVibrateShort", ""},
                                               {"ADShowQuit", ""}}));
}

TEST_F(ClientIdeSystemTest, ChannelDependentActionsRunOnTheReply) {
  std::vector<std::string> ran;
  AdShow::AdQuitFrom([&] { ran.push_back("own exit"); }, [&] { ran.push_back("game exit"); });
  AdShow::AdIsOppo([&] { ran.push_back("oppo"); });
  AdShow::AdQuitFrom(nullptr, nullptr);  // neither given: nothing runs
  // Channel replies are matched to requests by order, not by content: this one answers the first
  // AdQuitFrom, where showExit true selects the first action.
  Send("callChannel", R"({"channelName":"oppo","showExit":true})");
  Send("callChannel", R"({"channelName":"oppo"})");
  // Reaches the third request, which has no actions, so even an empty reply must pass without
  // adding to the list.
  Send("callChannel", "");
  EXPECT_EQ(ran, (std::vector<std::string>{"own exit", "oppo"}));
  EXPECT_TRUE(log.Contains("oppo"));
}

TEST_F(ClientIdeSystemTest, DesktopShortcutAnswerRunsOneActionAndLogs) {
  std::vector<std::string> ran;
  AdShow::AdDesktop([&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); });
  AdShow::AdDesktop([&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); });
  Send("callBool", "true");
  // The comparison is case sensitive: "True" does not count as true, so the second request gets
  // its "no" action.
  Send("callBool", "True");
  EXPECT_EQ(ran, (std::vector<std::string>{"yes", "no"}));
  EXPECT_TRUE(log.Contains("创建桌面图标成功!"));
  EXPECT_TRUE(log.Contains("创建桌面图标失败!"));
}

TEST(AdDayDiff, CountsCalendarDaysIgnoringTheTimeOfDay) {
  engine::LogCapture log;
  struct Case {
    engine::LocalDateTime start, end;
    int32_t days;
  };
  const Case cases[] = {
      {{2024, 3, 1, 23, 59, 0}, {2024, 3, 2, 0, 1, 0}, 1},     // two minutes, one calendar day
      {{2024, 3, 2, 0, 0, 0}, {2024, 3, 2, 23, 59, 59}, 0},    // same day
      {{2024, 3, 2, 8, 0, 0}, {2024, 3, 1, 9, 0, 0}, -1},      // end before start
      {{2023, 12, 31, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 61},  // across a leap February
  };
  for (const Case& c : cases) EXPECT_EQ(AdShow::AdDayDiff(c.start, c.end), c.days);
  EXPECT_TRUE(log.Contains("2024/03/02 00:01:00-2024/03/01 23:59:00=1"));
}

}  // namespace
