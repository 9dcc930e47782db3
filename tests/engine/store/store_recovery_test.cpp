// A store file that is damaged or is not a store is moved aside and replaced
// by a fresh store, so that the app still starts and keeps the evidence.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/platform/wall_clock.h"
#include "engine/runtime/log.h"
#include "engine/store/key_value_store.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The temporary stream is closed at the end of the statement, so the bytes are in the file on
// return.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A failed ASSERT leaves only this function; the calling test carries on.
void RunSql(const std::string& path, const char* sql) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
  sqlite3_close(raw);
}

// A real store spanning many pages, cut to its first three pages.
void MakeTruncatedStore(const std::string& path) {
  {
    auto store = KeyValueStore::OpenFile(path);
    // 2000 values of 100 bytes come to at least 200,000 bytes, far beyond the 12,288 that are
    // kept.
    for (int i = 0; i < 2000; ++i) store->SetString("key " + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(store->Flush());
  }
  // Guards the cut: on a smaller file the resize would extend it instead of damaging it.
  ASSERT_GT(fs::file_size(path), 3u * 4096);
  fs::resize_file(path, 3 * 4096);
}

// Fixes the local clock, because the name given to a damaged file contains the time; 2024-01-02
// 03:04:05 becomes "20240102-030405".
class StoreRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLocalNowSource([] { return LocalDateTime{2024, 1, 2, 3, 4, 5}; });
  }
  // The clock source is global and would otherwise stay fixed for later tests.
  void TearDown() override { ResetLocalNowSource(); }

  engine::testing::TempFolder m_folder;
  std::string m_path = m_folder.File("settings.db");
  std::string m_aside = m_path + ".damaged-20240102-030405";
};

TEST_F(StoreRecoveryTest, DamagedFileIsKeptAsideAndAFreshStoreWorks) {
  // Each maker leaves something unusable at the path. The header row is exactly one page of 4096
  // bytes, 16 of header and 4080 of filler, so the file looks like a database until its contents
  // are read.
  struct Row {
    const char* why;
    std::function<void(const std::string&)> make;
  } rows[] = {
      {"garbage bytes", [](const std::string& p) { WriteFile(p, "this is not a database, just some bytes\n"); }},
      {"a database header over garbage",
       [](const std::string& p) { WriteFile(p, std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f')); }},
      {"a store cut short", MakeTruncatedStore},
      {"a folder of the same name", [](const std::string& p) { fs::create_directory(p); }},
      {"some other program's database",
       [](const std::string& p) { RunSql(p, "CREATE TABLE settings(name TEXT, colour TEXT)"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // A folder for each row, since with the clock fixed a shared one would already hold the
    // earlier row's set-aside name.
    engine::testing::TempFolder folder;
    const std::string path = folder.File("settings.db");
    row.make(path);
    const bool wasFolder = fs::is_directory(path);
    // Read before the store opens, as the path holds a different file afterwards. A folder has no
    // bytes to compare.
    const std::string original = wasFolder ? "" : ReadFile(path);
    {
      LogCapture log;
      auto store = KeyValueStore::OpenFile(path);
      EXPECT_TRUE(log.Contains("the store " + path + " is damaged")) << "the damage must be reported";
      EXPECT_EQ(log.Count("kept it as " + path + ".damaged-20240102-030405"), 1u);
      // The cut store once held this key; the fresh one must not salvage it.
      EXPECT_FALSE(store->HasKey("key 0"));
      store->SetInt("coins", 12);
      ASSERT_TRUE(store->Flush());
    }
    const std::string aside = path + ".damaged-20240102-030405";
    ASSERT_TRUE(fs::exists(aside));
    if (wasFolder) {
      EXPECT_TRUE(fs::is_directory(aside));
    } else {
      EXPECT_TRUE(ReadFile(aside) == original) << "the damaged file must be kept unchanged";
    }
    // A new capture, so the report from the first opening is not counted against the second.
    LogCapture log;
    EXPECT_EQ(KeyValueStore::OpenFile(path)->GetInt("coins"), 12);
    EXPECT_FALSE(log.Contains("damaged")) << "the fresh store must be sound";
  }
}

TEST_F(StoreRecoveryTest, EmptyFileIsAnEmptyStoreNotADamagedOne) {
  // SQLite treats a file of zero bytes as a valid empty database.
  WriteFile(m_path, "");
  LogCapture log;
  auto store = KeyValueStore::OpenFile(m_path);
  EXPECT_FALSE(log.Contains("damaged"));
  store->SetInt("coins", 1);
  EXPECT_TRUE(store->Flush());
}

TEST_F(StoreRecoveryTest, SecondDamageInTheSameSecondGetsItsOwnName) {
  WriteFile(m_path, "garbage one");
  KeyValueStore::OpenFile(m_path).reset();
  // The first opening left a fresh store here; it is removed so that the second garbage is written
  // to a new file.
  fs::remove(m_path);
  WriteFile(m_path, "garbage two");
  KeyValueStore::OpenFile(m_path).reset();
  EXPECT_EQ(ReadFile(m_aside), "garbage one");
  // The clock has not moved, so the plain name is taken. The suffix keeps the second file from
  // overwriting the first.
  EXPECT_EQ(ReadFile(m_aside + "-2"), "garbage two");
}

}  // namespace
}  // namespace engine
