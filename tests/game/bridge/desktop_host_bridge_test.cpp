// The desktop's simulated native layer behind the real bridge: a rewarded
// video answered both ways, operate events and the bundled channel file.
#include <gtest/gtest.h>

#include "engine/platform/host_desktop.h"
#include "game/bridge/client_ide_message.h"
#include "game/bridge/client_ide_system.h"
#include "game/bridge/native_views.h"
#include "tests/support/runtime_fixture.h"

namespace {

// Requests go to the game by name through ClientIdeSystem::Control, a desktop host stands in for
// the native side, and the tests check what comes back through the callbacks after a frame has
// run. The host is declared before the ScopedHost that refers to it, so it is built first and
// destroyed last. The receiver component is created in the constructor body, once both exist.
class DesktopBridgeTest : public testsupport::RuntimeTest {
 protected:
  DesktopBridgeTest() { receiver = engine::CreateObject("ClientIdeMessage")->AddComponent<ClientIdeMessage>(); }

  engine::DesktopHost host;
  engine::ScopedHost installed{host};
  ClientIdeMessage* receiver = nullptr;
};

TEST_F(DesktopBridgeTest, ARewardedVideoCanBeFinishedOrClosed) {
  std::vector<bool> answers;
  ClientIdeSystem::Control("ADShowVideo", "Coins", true, BoolCallback([&](bool ok) { answers.push_back(ok); }));
  ASSERT_TRUE(host.PendingVideo());
  EXPECT_EQ(host.PendingVideo()->tag, "Coins");
  EXPECT_EQ(host.PendingVideo()->callName, "TestADShowVideo");
  host.FinishVideo();
  Frames(1);
  EXPECT_FALSE(host.PendingVideo());

  ClientIdeSystem::Control("ADShowVideo", "Lucky bag rain", BoolCallback([&](bool ok) { answers.push_back(ok); }));
  host.CloseVideo();
  Frames(1);
  // The answers are compared as a whole list, so a stray reply here would add a third entry and
  // fail the test.
  host.CloseVideo();  // nothing showing: no reply
  Frames(1);
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_TRUE(log.Contains("video 'Coins' is playing"));
  EXPECT_TRUE(log.Contains("err：closed"));
}

class OperateRecorder : public engine::Component, public OperateEventTarget {
 public:
  void AcceptOperate(const std::string& type) override { types.push_back(type); }
  std::vector<std::string> types;
};

TEST_F(DesktopBridgeTest, OperateEventsAndTheBundledChannelReachTheGame) {
  auto* recorder = engine::CreateObject("operate")->AddComponent<OperateRecorder>();
  host.TriggerOperate("Random props");
  std::optional<Channel> channel;
  // The optional starts empty, so the comparison below fails as well when the callback never runs.
  ClientIdeSystem::Control("onChannelInfo", ChannelCallback([&](ChannelObj c) { channel = c.initChannel(); }));
  Frames(1);
  EXPECT_EQ(recorder->types, (std::vector<std::string>{"Random props"}));
  EXPECT_EQ(channel, Channel::test);
  EXPECT_EQ(receiver->platform, Platform::Pc);
}

TEST_F(DesktopBridgeTest, TheBundledCustomImageDecodesAndMissingOnesUseTheDefaults) {
  auto fallback = std::make_shared<engine::Sprite>();
  // The first entry is null on purpose: if request 1 fell back on it, the texture check would
  // fail. Request 2 must give the second entry.
  receiver->customizeImgArr = {nullptr, fallback};
  std::vector<engine::SpriteRef> images;
  for (int index : {1, 2})
    ClientIdeSystem::Control("CustomizeImg", index, ImageCallback([&](engine::SpriteRef s) { images.push_back(s); }));
  Frames(1);
  // Stops the test before the indexing below when a reply is missing.
  ASSERT_EQ(images.size(), 2u);
  ASSERT_TRUE(images[0] && images[0]->texture);
  EXPECT_EQ(images[0]->texture->width, 64);
  EXPECT_EQ(images[1], fallback);
}

}  // namespace
