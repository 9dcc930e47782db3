/*
 * Checks which folder AppDataDir picks when an override and three environment variables compete,
 * and what it does when that folder cannot be made. The fixture clears the variables before a test
 * and restores them afterwards, so the settings of the shell running the tests neither steer a
 * result nor get lost. The tests then set the sources they need and compare the returned path.
 */
#include "engine/platform/data_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/runtime/log.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// Saves the variables the data folder depends on and puts them back.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = getenv(name);
      // A null from getenv becomes nullopt, which keeps an unset variable apart from an empty one.
      // The value is copied because unsetenv may invalidate the pointer.
      m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    // The override is not an environment variable, so the loop below would not undo it.
    SetAppDataDirOverride("");
    for (const auto& [name, value] : m_saved) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }

  static constexpr const char* kVariables[] = {"SPINDROP_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  engine::testing::TempFolder m_base;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST_F(DataDirTest, FirstSetSourceWinsAndTheFolderIsCreated) {
  struct Row {
    const char* why;
    bool option, variable, xdg;
    const char* expected;  // under the temp folder
  } rows[] = {
      {"the option comes before everything", true, true, true, "/option"},
      {"then the environment variable", false, true, true, "/variable"},
      {"then XDG_DATA_HOME", false, false, true, "/xdg/spindrop"},
      {"then HOME", false, false, false, "/home/.local/share/spindrop"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const std::string base = m_base.Path();
    SetAppDataDirOverride(row.option ? base + "/option" : "");
    row.variable ? setenv("SPINDROP_DATA_DIR", (base + "/variable").c_str(), 1) : unsetenv("SPINDROP_DATA_DIR");
    row.xdg ? setenv("XDG_DATA_HOME", (base + "/xdg").c_str(), 1) : unsetenv("XDG_DATA_HOME");
    setenv("HOME", (base + "/home").c_str(), 1);

    const std::string dir = AppDataDir();
    EXPECT_EQ(dir, base + row.expected);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
  }
}

TEST_F(DataDirTest, RelativeXdgDataHomeIsIgnored) {
  setenv("XDG_DATA_HOME", "relative/data", 1);
  setenv("HOME", m_base.Path().c_str(), 1);
  EXPECT_EQ(AppDataDir(), m_base.Path() + "/.local/share/spindrop");
}

TEST_F(DataDirTest, FolderThatCannotBeCreatedIsLoggedAndStillReturned) {
  // A plain file stands where the parent folder would have to be, so creating the folder fails
  // whatever the user's permissions.
  const std::string blocker = m_base.File("a-file");
  std::ofstream(blocker) << "not a folder";
  SetAppDataDirOverride(blocker + "/data");
  LogCapture log;
  EXPECT_EQ(AppDataDir(), blocker + "/data");
  EXPECT_TRUE(log.Contains("cannot create the data folder " + blocker + "/data"));
}

}  // namespace
}  // namespace engine
