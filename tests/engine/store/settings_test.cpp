/*
 * Checks the process-wide settings store: using it with none installed creates one in memory with
 * a single warning, and replacing an installed store closes and flushes it.
 */
#include "engine/store/settings.h"

#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(Settings, UseBeforeInstallGetsAnInMemoryStoreAndOneWarning) {
  // Clears what an earlier test may have installed, since the store is global.
  InstallSettings(nullptr);
  LogCapture log;
  Settings().SetInt("coins", 3);
  EXPECT_EQ(Settings().GetInt("coins"), 3);
  EXPECT_EQ(log.Count("settings used before a store was installed"), 1u);
  InstallSettings(nullptr);
}

TEST(Settings, InstalledStoreIsTheOneUsedAndClosingItFlushes) {
  engine::testing::TempFolder folder;
  const std::string path = folder.File("settings.db");
  InstallSettings(KeyValueStore::OpenFile(path));
  LogCapture log;
  Settings().SetInt("coins", 7);  // no explicit flush
  // Drops the installed store, which writes the 7 to the file.
  InstallSettings(nullptr);
  EXPECT_EQ(KeyValueStore::OpenFile(path)->GetInt("coins"), 7);
  EXPECT_FALSE(log.Contains("before a store was installed"));
}

}  // namespace
}  // namespace engine
