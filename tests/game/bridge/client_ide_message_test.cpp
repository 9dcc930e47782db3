// The receiver: replies paired with pending callbacks, the channel message,
// the one-receiver rule and the hand-over to the scene's views.
#include <gtest/gtest.h>

#include "game/bridge/client_ide_system.h"
#include "game/bridge/native_views.h"
#include "tests/support/bridge_fixture.h"

namespace {

using bridgetest::BridgeTest;

class ClientIdeMessageTest : public BridgeTest {
 protected:
  // A channel callback that keeps every record it is handed.
  void RequestChannel(std::vector<ChannelObj>& into) {
    // The callback holds a reference to the caller's list, so the list must live until a reply
    // uses the callback up or the queue is cleared.
    ClientIdeSystem::Control("onChannelInfo", ChannelCallback([&into](ChannelObj c) { into.push_back(std::move(c)); }));
  }
};

TEST_F(ClientIdeMessageTest, AnnouncesItselfOnceAndASecondReceiverDestroysItselfSilently) {
  EXPECT_EQ(host.ParametersOf("onReady"), (std::vector<std::string>{""}));
  EXPECT_TRUE(log.Contains("赋值自身instance"));
  EXPECT_EQ(ClientIdeMessage::Instance(), receiver);

  MakeReceiver("second");
  Frames(1);
  EXPECT_TRUE(log.Contains("销毁自身"));
  EXPECT_EQ(runtime.Find("second"), nullptr);
  EXPECT_EQ(host.ParametersOf("onReady").size(), 1u) << "the second receiver sends nothing";
  EXPECT_EQ(ClientIdeMessage::Instance(), receiver);
}

TEST_F(ClientIdeMessageTest, VideoRepliesAnswerOnceAndAnEmptySuccessChangesNothing) {
  std::vector<bool> answers;
  ClientIdeSystem::Control("ADShowVideo", "Coins", true, BoolCallback([&](bool ok) { answers.push_back(ok); }));
  // An empty success is logged but not passed on, which keeps the request open for the callFail
  // that follows.
  Send("callMsg", "");
  EXPECT_TRUE(answers.empty()) << "callMsg(\"\") leaves the callback pending";
  EXPECT_TRUE(log.Contains("接收成功"));
  Send("callFail", "closed by player");
  // The first failure used the callback up, so this one finds nobody waiting and adds no second
  // answer.
  Send("callFail", "again");
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  EXPECT_TRUE(log.Contains("err：closed by player"));
}

TEST_F(ClientIdeMessageTest, ACallbackMayStartTheNextVideoFromInsideItsReply) {
  int rewards = 0;
  // Holds itself by reference so that it can hand itself in again; it must outlive both replies.
  std::function<void(bool)> watch = [&](bool ok) {
    if (!ok) return;
    // The new request is registered while the old reply is still being delivered. If the receiver
    // emptied its slot after the call instead of before, it would wipe out this request and the
    // count would stay at 1.
    if (++rewards < 2) ClientIdeSystem::Control("ADShowVideo", "Coins", true, BoolCallback(watch));
  };
  ClientIdeSystem::Control("ADShowVideo", "Coins", true, BoolCallback(watch));
  Send("callMsg", "ok");
  Send("callMsg", "ok");
  EXPECT_EQ(rewards, 2) << "the second request must survive the first reply";
}

TEST_F(ClientIdeMessageTest, ShortcutAnswerIsTrueOnlyForTheExactWord) {
  std::vector<bool> answers;
  // Three requests for three replies, since each reply uses up one callback.
  for (int i = 0; i < 3; ++i)
    ClientIdeSystem::Control("onHasShortcutInstalled", BoolCallback([&](bool ok) { answers.push_back(ok); }));
  Send("callBool", "True");
  Send("callBool", "true ");
  Send("callBool", "true");
  // Case and trailing blanks count, so "True" and "true " both answer false.
  EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
}

TEST_F(ClientIdeMessageTest, PrivacyTextAndAssetPathsAnswerTheirSlot) {
  std::vector<std::string> texts;
  ClientIdeSystem::Control("YinSiZhengCeVal", TextCallback([&](const std::string& t) { texts.push_back(t); }));
  // Unlike an empty callMsg, empty privacy text is logged and still answers, with an empty string.
  Send("callYSVal", "");
  EXPECT_TRUE(log.Contains("没有接收到参数"));
  Send("callYSVal", "second");
  // The text "second" came when no request was waiting any more, so it is not handed to anyone.
  EXPECT_EQ(texts, (std::vector<std::string>{""}));

  std::vector<std::string> paths;
  ClientIdeSystem::Control("onAbPath", TextListCallback([&](const std::vector<std::string>& p) { paths = p; }));
  Send("callAbPath", "a_b");
  EXPECT_TRUE(paths.empty()) << "a list cannot arrive as text";
  // A direct call with a real list still reaches the callback, so the text message before it did
  // not use the request up.
  receiver->callAbPath({"a", "b"});
  EXPECT_EQ(paths, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ClientIdeMessageTest, ACallbackWhoseOwnerWasDestroyedDoesNothingAndIsTakenOff) {
  engine::SceneObject* panel = engine::CreateObject("panel");
  auto* owner = panel->AddComponent<engine::Component>();
  int calls = 0;
  // WhileAlive ties the callback to the owner component: once that is destroyed, the wrapped
  // function is not run.
  ClientIdeSystem::Control("onChannelInfo", WhileAlive<ChannelObj>(owner, [&](ChannelObj) { ++calls; }));
  std::vector<ChannelObj> records;
  // Queued behind the callback of the panel, so it shows which reply goes to whom.
  RequestChannel(records);
  engine::Destroy(panel);
  // Lets the destruction finish before the reply arrives.
  Frames(1);
  Send("callChannel", "");
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(records.empty()) << "the dead callback used up this reply";
  // The first reply removed the dead callback from the queue, so this one reaches the live
  // request.
  Send("callChannel", "");
  EXPECT_EQ(records.size(), 1u);
}

TEST_F(ClientIdeMessageTest, AnUnknownMessageIsLoggedAndTheReceiverGoesOn) {
  Send("noSuchMessage", "x");
  EXPECT_TRUE(log.Contains("unknown native message 'noSuchMessage'"));
}

// ---------------------------------------------------------------------------
// Channel message

class ChannelMessageTest : public ClientIdeMessageTest {
 protected:
  // Gives the receiver values other than zero or empty, so a test can tell a field that was kept
  // from one that was reset.
  ChannelMessageTest() {
    receiver->showExit = true;
    receiver->AGE = 3;
    receiver->SCIauthor = "author";
    receiver->SCInumber = "number";
    *receiver->entranceArr = {true, false};
  }
};

TEST_F(ChannelMessageTest, AnEmptyMessageHandsOutTheCreationValues) {
  std::vector<ChannelObj> records;
  RequestChannel(records);
  // An empty message is not parsed and resets nothing: the record is filled from the fields as the
  // fixture set them.
  Send("callChannel", "");
  ASSERT_EQ(records.size(), 1u);
  const ChannelObj& c = records[0];
  EXPECT_TRUE(log.Contains("使用默认参数"));
  EXPECT_EQ(c.initChannel(), Channel::Null);
  EXPECT_EQ(c.platform(), Platform::Null);
  EXPECT_EQ(c.mail(), "");
  EXPECT_EQ(c.safeSize(), 0);
  EXPECT_FALSE(c.moreGames() || c.ysclBtn() || c.showMail() || c.showAdIcon() || c.showLogout() || c.showSideCard());
  EXPECT_TRUE(c.showExit());
  EXPECT_EQ(c.AGE(), 3);
  EXPECT_EQ(c.SCIauthor(), "author");
  EXPECT_EQ(c.SCInumber(), "number");
  EXPECT_EQ(*c.entranceArr(), (std::vector<bool>{true, false}));
}

TEST_F(ChannelMessageTest, AMessageResetsEveryKeyItDoesNotName) {
  Send("callChannel", R"({"channelName":"huawei","showExit":true,"mail":"a@b","safeSize":40,"AGE":2})");
  // Names a single key, so the other fields fall back to false, zero or empty, not to the previous
  // message's values and not to those the fixture set.
  Send("callChannel", R"({"channelName":"oppo"})");
  EXPECT_EQ(receiver->initChannel, Channel::oppo);
  EXPECT_FALSE(receiver->showExit);
  EXPECT_EQ(receiver->mail, "");
  EXPECT_EQ(receiver->safeSize, 0);
  // Neither the 2 of the first message nor the 3 of the fixture survives.
  EXPECT_EQ(receiver->AGE, 0);
  EXPECT_EQ(receiver->SCIauthor, "");
  EXPECT_TRUE(receiver->entranceArr->empty());
}

TEST_F(ChannelMessageTest, EveryKeyIsReadIncludingNumericEnumerationNames) {
  // The channel is given as the digits "7", which select the enumeration value with that number.
  // The unknown key is skipped, and a negative size is taken as it is.
  Send("callChannel", R"({"channelName":"7","mail":"m","moreGames":true,"ysclBtn":true,"showMail":true,
    "showAdIcon":true,"showExit":true,"showLogout":true,"platform":"Rpk","showSideCard":true,"safeSize":-5,
    "entrance":"true_FALSE_ True ","SCIauthor":"au","SCInumber":"nu","AGE":4,"unknown":[1]})");
  const ClientIdeMessage& r = *receiver;
  EXPECT_EQ(r.initChannel, Channel::oppo);
  EXPECT_EQ(r.platform, Platform::Rpk);
  EXPECT_TRUE(r.moreGames && r.ysclBtn && r.showMail && r.showAdIcon && r.showExit && r.showLogout && r.showSideCard);
  EXPECT_EQ(r.mail, "m");
  EXPECT_EQ(r.safeSize, -5);
  // The text is split at the underscores, then blanks and case are ignored: "true", "FALSE" and "
  // True " give true, false, true.
  EXPECT_EQ(*r.entranceArr, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(r.SCIauthor, "au");
  EXPECT_EQ(r.SCInumber, "nu");
  EXPECT_EQ(r.AGE, 4);
}

TEST_F(ChannelMessageTest, ABadValueStopsTheReadAndAnswersNoOne) {
  struct Case {
    const char* message;
    const char* why;
  };
  // mail and moreGames come before every bad value in the key order, AGE after all of them.
  const Case cases[] = {
      {R"({"mail":"new","moreGames":true,"showMail":"true","AGE":1})", "a boolean sent as a string"},
      {R"({"mail":"new","moreGames":true,"platform":"android","AGE":1})", "an enumeration name in the wrong case"},
      {R"({"mail":"new","moreGames":true,"safeSize":1.5,"AGE":1})", "a number with a fraction"},
      {R"({"mail":"new","moreGames":true,"safeSize":99999999999,"AGE":1})", "a number beyond int32"},
      {R"({"mail":"new","moreGames":true,"platform":"99","AGE":1})", "a number that names no value"},
      {R"({"mail":"new","moreGames":true,"showMail":null,"AGE":1})", "null"},
      {R"({"mail":"new","moreGames":true,"entrance":["true"],"AGE":1})", "an entrance list that is not text"},
  };
  // Fields are written one by one as their keys are read, not all at the end, so a bad value
  // leaves the receiver half updated. Each round therefore starts from known old values.
  for (const Case& c : cases) {
    receiver->mail = "old";
    receiver->moreGames = false;
    receiver->AGE = 3;
    std::vector<ChannelObj> records;
    RequestChannel(records);
    Send("callChannel", c.message);
    EXPECT_EQ(receiver->mail, "new") << c.why << ": the fields before the bad value keep their new values";
    // This was set to false above, so true can come from nowhere but this message.
    EXPECT_TRUE(receiver->moreGames) << c.why;
    EXPECT_EQ(receiver->AGE, 3) << c.why << ": the fields after it keep their old values";
    EXPECT_TRUE(records.empty()) << c.why;
    // No reply was given, so the callback is still queued with a reference to this round's list.
    // It has to go before the list does, and before the next round sends its message.
    receiver->ActionCh.clear();
  }
}

TEST_F(ChannelMessageTest, TextThatIsNoJsonObjectChangesNothing) {
  // An object cut short, a list, a number, a string, and a whole object with text after it. The
  // parse fails as a whole here, so not even the first field is written.
  for (const char* text : {"{", "[1,2]", "42", "\"oppo\"", "{\"channelName\":\"oppo\"} trailing"}) {
    receiver->mail = "kept";
    std::vector<ChannelObj> records;
    RequestChannel(records);
    Send("callChannel", text);
    EXPECT_EQ(receiver->mail, "kept") << text;
    EXPECT_TRUE(records.empty()) << text;
    // The unanswered callback refers to a list that ends with this round.
    receiver->ActionCh.clear();
  }
}

TEST_F(ChannelMessageTest, OneMessageAnswersOnlyTheOldestOfThreeRequests) {
  std::vector<std::string> order;
  // Each callback keeps its own copy of the name but shares the order list, so the list shows who
  // was answered and when.
  for (const char* who : {"first", "second", "third"})
    ClientIdeSystem::Control("onChannelInfo", ChannelCallback([&order, who](ChannelObj) { order.push_back(who); }));
  Send("callChannel", R"({"channelName":"vivo"})");
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  // One message takes one request off the front of the queue; the other two wait for messages of
  // their own.
  EXPECT_EQ(receiver->ActionCh.size(), 2u);
  // An empty message counts as a reply like any other.
  Send("callChannel", "");
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ChannelMessageTest, RecordsAreCopiesExceptTheSharedEntranceList) {
  std::vector<ChannelObj> records;
  RequestChannel(records);
  RequestChannel(records);
  Send("callChannel", "");
  Send("callChannel", "");
  ASSERT_EQ(records.size(), 2u);
  receiver->mail = "changed";
  EXPECT_EQ(records[0].mail(), "") << "a record keeps the values of its reply";
  records[0].entranceArr()->push_back(true);
  EXPECT_EQ(records[1].entranceArr()->size(), 3u);
  EXPECT_EQ(receiver->entranceArr->size(), 3u);
}

TEST(ChannelObj, UnnamedValuesTakeTheirDefaultsAndTheEntranceListIsNeverNull) {
  const ChannelObj record({.initChannel = Channel::oppo, .showExit = true});
  EXPECT_EQ(record.initChannel(), Channel::oppo);
  EXPECT_TRUE(record.showExit());
  EXPECT_EQ(record.platform(), Platform::Null);
  EXPECT_FALSE(record.moreGames());
  ASSERT_NE(record.entranceArr(), nullptr) << "callbacks read the list without checking";
  EXPECT_TRUE(record.entranceArr()->empty());
}

// The function is static, so it needs no receiver and no runtime, just a log to read.
TEST(StringToBoolList, BadPiecesReadAsFalseWithOneLineEach) {
  engine::LogCapture log;
  // "x" reads as false and keeps its place, so later entries do not shift.
  EXPECT_EQ(ClientIdeMessage::StringToBoolList("true_false_x", "_"), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(log.Count("无法将字符串 'x' 转换为布尔值"), 1u);
  // Empty text gives an empty list, not a list with one false, and differs from a lone separator,
  // which has an empty piece on either side.
  EXPECT_TRUE(ClientIdeMessage::StringToBoolList("", "_").empty());
  EXPECT_EQ(ClientIdeMessage::StringToBoolList("_", "_"), (std::vector<bool>{false, false})) << "two empty pieces";
  EXPECT_EQ(ClientIdeMessage::StringToBoolList(" TRUE \t", "_"), (std::vector<bool>{true}));
}

// ---------------------------------------------------------------------------
// Views the receiver hands messages to

class RecordingViews : public engine::Component,
                       public OperateEventTarget,
                       public NativeAdView,
                       public IconNativeAdView,
                       public AdMaskView,
                       public PrivacySceneView {
 public:
  void AcceptOperate(const std::string& type) override { seen.push_back("operate " + type); }
  void ShowNativeAd(const std::string& json) override { seen.push_back("native " + json); }
  void HideNativeAd() override { seen.push_back("hide native"); }
  void ShowIconAd(const std::string& json) override { seen.push_back("icon " + json); }
  void HideIconAd() override { seen.push_back("hide icon"); }
  void SetGroupActive(bool active) override { seen.push_back(active ? "group on" : "group off"); }
  void Show(const std::string& text) override { seen.push_back("mask " + text); }
  void openGame() override { seen.push_back("open game"); }
  void showPPScene() override { seen.push_back("privacy scene"); }
  // One list for all the interfaces, so a test can check the order of calls across them.
  std::vector<std::string> seen;
};

TEST_F(ClientIdeMessageTest, MessagesReachTheViewsOfTheScene) {
  auto* views = engine::CreateObject("views")->AddComponent<RecordingViews>();
  for (const auto& [method, argument] :
       std::vector<std::pair<std::string, std::string>>{{"callAcceptOperate", "Lucky bag rain"},
                                                        {"callNaviteData", "{}"},
                                                        {"callIconNaviteData", "{}"},
                                                        {"hideNavite", "ignored"},
                                                        {"hideIconNavite", ""},
                                                        {"IconSetActive", "true"},
                                                        {"IconSetActive", "TRUE"},
                                                        {"abMask", "m"},
                                                        {"callSHowPP", "jump"},
                                                        {"callSHowPP", "Jump"}})
    host.Inject(method, argument);
  Frames(1);
  EXPECT_EQ(views->seen,
            (std::vector<std::string>{"operate Lucky bag rain", "native {}", "icon {}", "hide native", "hide icon",
                                      "group on", "group off", "mask m", "open game", "privacy scene"}));
  EXPECT_TRUE(log.Contains("接受到调用命令================>"));
}

TEST_F(ClientIdeMessageTest, WithoutItsViewEveryMessageSaysWhatIsMissing) {
  struct Case {
    const char* method;
    const char* line;
  };
  // One row per message that needs a view: none of them may be dropped unseen.
  const Case cases[] = {
      {"callAcceptOperate", "no operate component in the scene: add one to accept operate events"},
      {"callNaviteData", "no native-ad view in the scene: add one to show native advertisements"},
      {"callIconNaviteData", "no icon native-ad view in the scene: add one to show icon advertisements"},
      {"hideNavite", "no native-ad view in the scene to hide"},
      {"hideIconNavite", "no icon native-ad view in the scene to hide"},
      {"IconSetActive", "no icon native-ad view in the scene to show or hide its group"},
      {"abMask", "no advertisement mask in the scene: add one to show the mask"},
      {"callSHowPP", "no privacy gate in the scene: add one to open the game or the privacy scene"},
  };
  for (const Case& c : cases) {
    log.Clear();
    Send(c.method, "x");
    EXPECT_EQ(log.Count(c.line), 1u) << c.method;
  }
}

TEST_F(ClientIdeMessageTest, OpenPrivacyPolicyLoadsItsScene) {
  bool built = false;
  // The function runs when the scene is built, so the flag proves that the load took place and not
  // just that it was asked for.
  runtime.Scenes().Register("QPrivacyPolicy", [&] { built = true; });
  Send("OpenPrivacyPolicy", "any");
  EXPECT_TRUE(built);
}

}  // namespace
