// The real program in a real window on a virtual X display: a mouse drag
// made with synthetic X events turns the tower, and the program ends
// cleanly when the desktop asks it to, or when the player quits the game
// from its exit confirmation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "engine/store/key_value_store.h"
#include "tests/support/temp_folder.h"

namespace {

bool HasProgram(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<float> LoggedYaw(const std::string& log, const std::string& when) {
  std::smatch match;
  if (!std::regex_search(log, match, std::regex("tower yaw at " + when + ": (-?[0-9.]+) degrees"))) return std::nullopt;
  return std::stof(match[1].str());
}

// Runs one of the window scripts beside this file on a virtual display; its exit status.
int RunInWindow(const std::string& script, const engine::testing::TempFolder& data) {
  // The program's own leak check would report Mesa's driver, which stays
  // loaded to the end of the process.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1400x24' bash " +
                              std::string(SPINDROP_APP_TESTS_DIR) + "/" + script + " " + SPINDROP_APP + " " +
                              data.Path() + " >" + data.File("run.txt") + " 2>&1";
  return std::system(command.c_str());
}

bool CanRunInWindow() { return HasProgram("xvfb-run") && HasProgram("xdotool") && HasProgram("xauth"); }

TEST(WindowedApp, MouseDragTurnsTheTowerAndTheProgramQuitsCleanly) {
  if (!CanRunInWindow()) GTEST_SKIP() << "needs xvfb-run, xauth and xdotool (tools/setup.sh installs them)";
  engine::testing::TempFolder data;
  const int status = RunInWindow("drag_in_window.sh", data);
  const std::string log = ReadAll(data.File("spindrop.log"));
  ASSERT_EQ(status, 0) << ReadAll(data.File("run.txt")) << log;

  EXPECT_NE(log.find("first frame shown"), std::string::npos) << log;
  EXPECT_NE(log.find("frame pacing: "), std::string::npos) << "the loop decided how to keep its rate; " << log;
  EXPECT_NE(log.find("windowed CPU time: "), std::string::npos) << log;
  const auto start = LoggedYaw(log, "start");
  const auto end = LoggedYaw(log, "exit");
  ASSERT_TRUE(start && end) << log;
  EXPECT_GT(std::abs(*end - *start), 10.0f) << "a 400-pixel drag turns the tower; " << log;
}

TEST(WindowedApp, EscapeOnTheHomeScreenAndExitEndTheProgramWithItsSettingsSaved) {
  if (!CanRunInWindow()) GTEST_SKIP() << "needs xvfb-run, xauth and xdotool (tools/setup.sh installs them)";
  engine::testing::TempFolder data;
  const int status = RunInWindow("quit_in_window.sh", data);
  const std::string log = ReadAll(data.File("spindrop.log"));
  ASSERT_EQ(status, 0) << ReadAll(data.File("run.txt")) << log;
  EXPECT_NE(log.find("host: quit"), std::string::npos) << log;
  // The first visit to the home screen marks the first run done; the store
  // closed with the program, so the mark is in the file.
  const auto settings = engine::KeyValueStore::OpenFile(data.File("settings.db"));
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->GetInt("FirstTestValue", 0), 1);
}

}  // namespace
