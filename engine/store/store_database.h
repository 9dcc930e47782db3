#pragma once
// The SQLite file behind a KeyValueStore: one table
//   settings(key TEXT PRIMARY KEY, kind INTEGER, value)
// opened in WAL mode with synchronous=FULL, so that a committed write
// survives the process being killed at any later moment, and a kill during a
// write leaves the file and every earlier commit intact.
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/stored_value.h"

namespace engine {

class StoreDatabase;

enum class StoreOpenStatus {
  Opened,
  Damaged,  // not a database, corrupt, or not a settings store: move it aside and start afresh
  Failed,   // could not be opened for another reason (permissions, disk...): the file is left alone
};

struct StoreOpenResult {
  StoreOpenStatus status = StoreOpenStatus::Failed;
  std::string reason;  // for the log when not opened
  std::unique_ptr<StoreDatabase> database;
  StoredValues values;  // every valid row of the file
};

// One change of a flush: a value to write, or none to delete the key.
struct StoreChange {
  std::string_view key;
  const StoredValue* value = nullptr;
};

class StoreDatabase {
 public:
  // `path` is a file path or ":memory:".
  static StoreOpenResult Open(const std::string& path);
  ~StoreDatabase();
  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;

  // Applies the changes (after deleting every row when `clearAll`) in one
  // transaction. On failure nothing is applied and the reason is returned.
  std::optional<std::string> Write(bool clearAll, const std::vector<StoreChange>& changes);

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  explicit StoreDatabase(sqlite3* connection) : m_connection(connection) {}
  // Each returns an SQLite result code; SQLITE_OK on success.
  int CheckTableShape(bool& foreign);
  int Configure();
  int LoadValues(StoredValues& values);
  int PrepareWriteStatements();
  int Prepare(const char* sql, Statement& statement);
  int QueryText(const char* sql, std::string& firstValue);
  int Run(sqlite3_stmt* statement);
  int WriteChange(const StoreChange& change);
  std::string Describe(int code) const;

  sqlite3* m_connection;
  Statement m_begin, m_commit, m_rollback, m_upsert, m_delete, m_deleteAll;
};

}  // namespace engine
