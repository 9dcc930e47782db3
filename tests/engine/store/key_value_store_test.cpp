/*
 * Checks that the key-value store answers from memory and carries its contents to a SQLite file at
 * a flush or on closing. Most cases write through one store, let it go out of scope and open a
 * second on the same path, so that the later reads can only come from the file. The others cover
 * fallbacks for absent keys and other kinds, a flush blocked by a lock, rows that cannot be loaded
 * and a file that cannot be opened. Where SQLite is used directly, it acts as a second party on
 * the same file.
 */
#include "engine/store/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/runtime/log.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

class KeyValueStoreTest : public ::testing::Test {
 protected:
  // Each call gives a separate store on the same path; only the file connects one to the next.
  std::unique_ptr<KeyValueStore> Open() { return KeyValueStore::OpenFile(m_path); }

  engine::testing::TempFolder m_folder;
  // Must stay below m_folder: members are initialised in order of declaration, and this one calls
  // into the folder.
  std::string m_path = m_folder.File("settings.db");
};

TEST_F(KeyValueStoreTest, ValuesRoundTripThroughTheFile) {
  // The length is given because construction from a plain literal would stop at the zero byte and
  // leave just "a".
  const std::string withNul("a\0b", 3);
  {
    // The block ends this store's life before the file is opened again.
    auto store = Open();
    store->SetInt("max", std::numeric_limits<int32_t>::max());
    store->SetInt("min", std::numeric_limits<int32_t>::min());
    store->SetFloat("tenth", 0.1f);
    store->SetFloat("infinite", std::numeric_limits<float>::infinity());
    // SQLite turns a NaN bound as a double into NULL, so this value does not survive as an
    // ordinary number column would suggest.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetString("chinese", "删除面板");
    store->SetString("nul", withNul);
    store->SetString("empty", "");
    // Read back before any flush: the store answers from memory.
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
    ASSERT_TRUE(store->Flush());
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
  // Exact equality, with no tolerance: the very same float must come back.
  EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
  EXPECT_EQ(store->GetFloat("infinite"), std::numeric_limits<float>::infinity());
  // NaN compares unequal even to itself, so equality cannot be used here.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_EQ(store->GetString("chinese"), "删除面板");
  EXPECT_EQ(store->GetString("nul"), withNul);
  EXPECT_TRUE(store->HasKey("empty"));
  // A stored empty string counts as present, so the fallback must not replace it.
  EXPECT_EQ(store->GetString("empty", "fallback"), "");
}

TEST_F(KeyValueStoreTest, AbsentKeysGiveTheFallback) {
  auto store = Open();
  EXPECT_FALSE(store->HasKey("absent"));
  EXPECT_EQ(store->GetInt("absent"), 0);
  EXPECT_EQ(store->GetInt("absent", -7), -7);
  EXPECT_EQ(store->GetFloat("absent"), 0.0f);
  EXPECT_EQ(store->GetFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("absent"), "");
  EXPECT_EQ(store->GetString("absent", "none"), "none");
}

TEST_F(KeyValueStoreTest, ReadingAnotherKindGivesTheFallback) {
  auto store = KeyValueStore::OpenInMemory();
  store->SetInt("int", 3);
  store->SetFloat("float", 3.0f);
  store->SetString("text", "3");
  // Kinds are never converted on reading, even where the value would fit: 3, 3.0 and "3" each
  // answer only to their own getter.
  EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(store->GetString("int", "fallback"), "fallback");
  EXPECT_EQ(store->GetInt("float", -1), -1);
  EXPECT_EQ(store->GetString("float", "fallback"), "fallback");
  EXPECT_EQ(store->GetInt("text", -1), -1);
  EXPECT_EQ(store->GetFloat("text", -1.0f), -1.0f);

  // Writing another kind replaces value and kind.
  store->SetString("int", "now text");
  EXPECT_EQ(store->GetInt("int", -1), -1);
  EXPECT_EQ(store->GetString("int"), "now text");
}

TEST_F(KeyValueStoreTest, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
  const char* texts[] = {"it's", "\"quoted\"", "x'); DROP TABLE settings; --", "' OR '1'='1", "%_*?", "", "?1"};
  {
    auto store = Open();
    store->SetInt("plain", 1);
    // Each text serves as key and as value, so both paths into the database are covered.
    for (const char* text : texts) store->SetString(text, std::string("value of ") + text);
    ASSERT_TRUE(store->Flush());
    // None of these keys exists. If a key became part of the SQL or were matched as a pattern, a
    // delete could fail or remove other rows, which the reads after reopening would reveal.
    for (const char* text : texts) store->DeleteKey(std::string(text) + " absent");
    ASSERT_TRUE(store->Flush());
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("plain"), 1);
  for (const char* text : texts) EXPECT_EQ(store->GetString(text), std::string("value of ") + text) << text;
}

TEST_F(KeyValueStoreTest, DeletionsReachTheFileAtTheFlush) {
  {
    auto store = Open();
    store->SetInt("kept", 1);
    store->SetInt("deleted", 2);
    // Puts the row in the file first, so the later deletion has to remove a stored row and not
    // merely cancel a pending write.
    ASSERT_TRUE(store->Flush());
    store->DeleteKey("deleted");
    EXPECT_FALSE(store->HasKey("deleted"));
    ASSERT_TRUE(store->Flush());
  }
  {
    auto store = Open();
    EXPECT_TRUE(store->HasKey("kept"));
    EXPECT_FALSE(store->HasKey("deleted"));
    store->DeleteAll();
    // The flush has to clear the table before it writes this value; in the reverse order "after"
    // would be lost too.
    store->SetInt("after", 3);  // written after DeleteAll, in the same flush
    ASSERT_TRUE(store->Flush());
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("kept"));
  EXPECT_EQ(store->GetInt("after"), 3);
}

TEST_F(KeyValueStoreTest, PendingWritesAreFlushedWhenTheStoreCloses) {
  // The temporary store is destroyed at the end of this statement, so its closing flush is done
  // before the next line opens the file.
  Open()->SetInt("unflushed", 5);
  EXPECT_EQ(Open()->GetInt("unflushed"), 5);
}

TEST_F(KeyValueStoreTest, FailedFlushKeepsTheValuesForTheNextFlush) {
  auto store = Open();
  store->SetInt("coins", 1);
  ASSERT_TRUE(store->Flush());

  // Another connection holds the write lock, so the flush cannot commit.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(m_path.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write and leave
  // the flush unhindered.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->SetInt("coins", 2);
  {
    LogCapture log;
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(log.Contains("flush failed")) << "the failure must be reported";
  }
  // Memory keeps the new value 2 while the file still holds 1.
  EXPECT_EQ(store->GetInt("coins"), 2);
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  // Nothing is set again in between: the pending 2 from the failed attempt must be written by this
  // call.
  EXPECT_TRUE(store->Flush());
  store.reset();
  EXPECT_EQ(Open()->GetInt("coins"), 2);
}

TEST_F(KeyValueStoreTest, RowsNoWriterProducesAreSkippedAndTheRestLoads) {
  {
    // Opening and flushing a store first creates the settings table that the raw inserts need.
    auto store = Open();
    store->SetInt("good", 1);
    ASSERT_TRUE(store->Flush());
  }
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(m_path.c_str(), &raw), SQLITE_OK);
  // Each row breaks one rule: 9 is no known kind, 5000000000 is above the 32-bit maximum of
  // 2147483647, and the last has text where kind 0 expects an integer.
  ASSERT_EQ(sqlite3_exec(raw,
                         "INSERT INTO settings VALUES('unknown kind', 9, 1);"
                         "INSERT INTO settings VALUES('int too big', 0, 5000000000);"
                         "INSERT INTO settings VALUES('text as int', 0, 'seven');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);

  // Must come before Open, since the bad rows are reported while the file loads.
  LogCapture log;
  auto store = Open();
  EXPECT_EQ(store->GetInt("good"), 1);
  for (const char* key : {"unknown kind", "int too big", "text as int"}) {
    EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(std::string("\"") + key + "\"")) << key;
  }
}

TEST_F(KeyValueStoreTest, UnopenableFileFallsBackToMemoryAndSaysSo) {
  LogCapture log;
  // SQLite creates a missing file but not a missing folder, so this open fails.
  auto store = KeyValueStore::OpenFile(m_folder.File("no-such-folder/settings.db"));
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(log.Contains("cannot open the store"));
  store->SetInt("coins", 4);
  // Succeeds although no file is behind the store, so callers need no special case.
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(store->GetInt("coins"), 4);
}

}  // namespace
}  // namespace engine
