// The desktop's simulated native layer: its answers, its options and the
// hand-written message lines.
#include "engine/platform/host_desktop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime/log.h"

namespace {

using engine::DesktopHost;
using engine::HostMessage;

// Covers the parser on single lines first, then a whole script through a host. nullopt means the
// line carries no message, which differs from a message with an empty argument such as
// "hideNavite".
TEST(DesktopHostScript, LinesAreMethodThenTheRestAsArgument) {
  struct Case {
    const char* line;
    std::optional<HostMessage> message;
  };
  const Case cases[] = {
      {"callMsg Coins", HostMessage{"callMsg", "Coins"}},
      {"callChannel {\"channelName\": \"oppo\"}", HostMessage{"callChannel", "{\"channelName\": \"oppo\"}"}},
      {"hideNavite", HostMessage{"hideNavite", ""}},
      {"  callFail  two blanks\r", HostMessage{"callFail", " two blanks"}},  // only the first blank separates
      {"callAcceptOperate\tLucky bag rain", HostMessage{"callAcceptOperate", "Lucky bag rain"}},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"# a comment", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::ParseScriptLine(c.line), c.message) << c.line;

  DesktopHost host;
  std::istringstream script("# replies\ncallMsg Coins\n\ncallBool true\n");
  // The result counts messages, not lines: of the four lines here, the comment and the blank one
  // add nothing.
  EXPECT_EQ(host.DeliverScript(script), 2u);
  EXPECT_EQ(host.Messages().TakeAll(), (std::vector<HostMessage>{{"callMsg", "Coins"}, {"callBool", "true"}}));
}

TEST(DesktopHostOptions, OptionsAreReadAndOtherArgumentsLeftAlone) {
  engine::LogCapture log;
  engine::LogSetStderr(false);
  // "--width=100" has no "host" prefix and stands for an option that belongs to another part of
  // the program, while "--host-typo=1" has the prefix but no known name and must be reported.
  const auto parsed = engine::ParseDesktopHostArguments(
      {"--channel=/tmp/c.json", "--language=zh_TW", "--host-script=-", "--width=100", "--host-typo=1"});
  engine::LogSetStderr(true);
  EXPECT_EQ(parsed.options.channelFile, "/tmp/c.json");
  EXPECT_EQ(parsed.options.language, "zh_TW");
  EXPECT_EQ(parsed.script, "-");
  EXPECT_TRUE(log.Contains("unknown option '--host-typo=1'"));
  EXPECT_EQ(DesktopHost(parsed.options).DeviceLanguage(), "zh_TW") << "the option wins over the environment";
}

// Each row sets or removes three variables and expects the locale of the first that counts. In the
// second row LC_ALL and LANG are both set, and LC_ALL wins.
TEST(DesktopHostOptions, LocaleComesFromTheFirstSetVariable) {
  struct Case {
    const char* language;
    const char* all;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {"zh_CN:en_US", "en_US.UTF-8", "de_DE", "zh_CN"},  // LANGUAGE first, its first entry
      {"", "ja_JP.UTF-8", "zh_CN", "ja_JP.UTF-8"},       // an empty variable counts as unset
      {nullptr, nullptr, "zh_HK.UTF-8", "zh_HK.UTF-8"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // The element type is deduced from the first entry, which is why it alone names std::pair; the
    // bare braces after it convert to that type.
    for (auto [name, value] : {std::pair{"LANGUAGE", c.language}, {"LC_ALL", c.all}, {"LANG", c.lang}})
      value ? setenv(name, value, 1) : unsetenv(name);
    // Removed so that a value from the shell running the tests cannot affect a row.
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(engine::LocaleFromEnvironment(), c.expected);
  }
}

// Gives each test a folder of its own process and a log capture, with stderr silenced for the
// test's duration. The folder path is a member initialiser, so it is ready when the constructor
// body creates the folder.
class DesktopHostCalls : public ::testing::Test {
 protected:
  DesktopHostCalls() {
    engine::LogSetStderr(false);
    std::filesystem::create_directories(folder);
  }
  // Runs after a failed assertion too, so neither the files nor the silenced stderr outlast the
  // test.
  ~DesktopHostCalls() override {
    std::filesystem::remove_all(folder);
    engine::LogSetStderr(true);
  }
  // One folder per process: CTest runs the tests of this suite side by side.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("spindrop-host-desktop-test-" + std::to_string(::getpid()));
  engine::LogCapture log;
};

TEST_F(DesktopHostCalls, ChannelComesFromTheFileAndAMissingFileGivesTheDefaults) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // host reads it.
  std::ofstream(folder / "channel.json") << R"({"channelName":"oppo"})";
  engine::DesktopHostOptions options;
  options.channelFile = (folder / "channel.json").string();
  DesktopHost host(options);
  host.Call("onChannelInfo", "");
  // The first host has already answered by now, so pointing the options at a file that does not
  // exist concerns the second host alone.
  options.channelFile = (folder / "none.json").string();
  DesktopHost missing(options);
  missing.Call("onChannelInfo", "");
  EXPECT_EQ(host.Messages().TakeAll(), (std::vector<HostMessage>{{"callChannel", R"({"channelName":"oppo"})"}}));
  EXPECT_EQ(missing.Messages().TakeAll(), (std::vector<HostMessage>{{"callChannel", ""}}));
  EXPECT_TRUE(log.Contains("none.json' cannot be read"));
}

TEST_F(DesktopHostCalls, CustomImagesAreFilesByNumberOrTheDefaultForm) {
  std::ofstream(folder / "CustomizeImg2.jpg", std::ios::binary) << "JPEGBYTES";
  engine::DesktopHostOptions options;
  options.picturesFolder = folder.string();
  DesktopHost host(options);
  host.Call("CustomizeImg", "2");
  host.Call("CustomizeImg", "3");
  host.Call("CustomizeImg", "../../etc/passwd");  // the index never becomes a path
  // Three calls give two messages. Picture 2 has a file, whose nine bytes become twelve Base64
  // characters after the prefix; picture 3 has none, so the bare prefix is sent; the third
  // argument is not a number and gets no reply.
  EXPECT_EQ(host.Messages().TakeAll(),
            (std::vector<HostMessage>{{"callImgArr", "2_Vmr_SlBFR0JZVEVT"}, {"callImgArr", "3_Vmr_"}}));
  EXPECT_TRUE(log.Contains("is not a picture number"));
}

TEST_F(DesktopHostCalls, AlertsAndLogoutBecomeToastsAndQuitAsksToQuit) {
  DesktopHost host;
  host.Call("ADShowAlert", "Failed to next level!");
  host.Call("onLogout", "");
  EXPECT_EQ(host.Toasts(), (std::vector<std::string>{"Failed to next level!", "Logged out"}));
  EXPECT_TRUE(log.Contains("toast: Failed to next level!"));
  // Must be checked before the ADShowQuit call below, which sets the flag.
  EXPECT_FALSE(host.QuitRequested()) << "a logout does not end the program";
  host.Call("ADShowQuit", "");
  EXPECT_TRUE(host.QuitRequested());
}

TEST_F(DesktopHostCalls, ShortcutIsInstalledOnRequest) {
  DesktopHost host;
  host.Call("onHasShortcutInstalled", "");
  host.Call("onInstallShortcut", "");
  host.Call("onHasShortcutInstalled", "");
  // The first query says false, the installation itself replies true, and the second query says
  // true because the host remembers the installation.
  EXPECT_EQ(host.Messages().TakeAll(),
            (std::vector<HostMessage>{{"callBool", "false"}, {"callBool", "true"}, {"callBool", "true"}}));
}

}  // namespace

namespace {

// Which operate event the host sends for each place the game asks from.
TEST(DesktopHostOperate, EndOfLevelRequestsAreAnsweredOnlyWhenAsked) {
  engine::LogCapture log;
  engine::LogSetStderr(false);
  struct Case {
    const char* place;
    std::vector<HostMessage> sent;
  };
  const Case cases[] = {
      {"1", {}},                                         // home: nothing covers it
      {"2", {}},                                         // a level starting
      {"3", {{"callAcceptOperate", "Random props"}}},    // the win panel
      {"4", {{"callAcceptOperate", "Lucky bag rain"}}},  // the lost panel
  };
  // Left at its defaults, this host shows that a request goes unanswered unless answering has been
  // switched on.
  DesktopHost quiet;
  DesktopHost answering;
  answering.SetAnswerOperateRequests(true);
  for (const Case& c : cases) {
    quiet.Call("onReqOperate", c.place);
    answering.Call("onReqOperate", c.place);
    EXPECT_TRUE(quiet.Messages().TakeAll().empty()) << c.place;
    // TakeAll empties the queue on each pass, so a row sees just the messages its own call caused.
    EXPECT_EQ(answering.Messages().TakeAll(), c.sent) << c.place;
  }
  engine::LogSetStderr(true);
}

}  // namespace
