#include "engine/store/store_database.h"

#include <limits>

#include "engine/runtime/log.h"

namespace engine {
namespace {

// Only this process uses the file; a lock held elsewhere (a backup tool, a
// second copy of the app) is waited for this long before a flush gives up.
constexpr int kBusyTimeoutMs = 100;

StoreOpenResult NotOpened(StoreOpenStatus status, std::string reason) {
  StoreOpenResult result;
  result.status = status;
  result.reason = std::move(reason);
  return result;
}

StoreOpenStatus StatusOf(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? StoreOpenStatus::Damaged : StoreOpenStatus::Failed;
}

// Reads one row; rows that no writer of ours produces are skipped and logged
// (the rest of the store is still good).
std::optional<StoredValue> ReadValue(sqlite3_stmt* row, std::string_view key) {
  const int kind = sqlite3_column_int(row, 1);
  const int type = sqlite3_column_type(row, 2);
  if (kind == 0 && type == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
      return StoredValue{static_cast<int32_t>(value)};
    }
  } else if (kind == 1 && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
    return StoredValue{static_cast<float>(sqlite3_column_double(row, 2))};
  } else if (kind == 1 && type == SQLITE_NULL) {
    // SQLite stores a bound NaN as NULL.
    return StoredValue{std::numeric_limits<float>::quiet_NaN()};
  } else if (kind == 2 && type == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
    return StoredValue{std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 2)))};
  }
  LogWarning("store", "ignoring the stored value of key \"" + std::string(key) + "\": kind " + std::to_string(kind) +
                          " with a value of SQLite type " + std::to_string(type));
  return std::nullopt;
}

}  // namespace

StoreOpenResult StoreDatabase::Open(const std::string& path) {
  sqlite3* connection = nullptr;
  const int openCode = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned from here on: SQLite hands out a connection even when opening fails.
  std::unique_ptr<StoreDatabase> database(new StoreDatabase(connection));
  const auto failed = [&database](int code) { return NotOpened(StatusOf(code), database->Describe(code)); };
  if (openCode != SQLITE_OK) return failed(openCode);
  sqlite3_extended_result_codes(connection, 1);
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);

  // The integrity check is the first read of the file, so garbage, a
  // truncated file or a damaged page is found here, before any write.
  std::string check;
  if (const int code = database->QueryText("PRAGMA quick_check", check); code != SQLITE_OK) return failed(code);
  if (check != "ok") return NotOpened(StoreOpenStatus::Damaged, "integrity check: " + check);
  // A sound database whose settings table has other columns is some other
  // program's file: as unusable to us as a corrupt one. Checked before the
  // set-up below changes anything in it.
  bool foreign = false;
  if (const int code = database->CheckTableShape(foreign); code != SQLITE_OK) return failed(code);
  if (foreign) return NotOpened(StoreOpenStatus::Damaged, "not a settings store: its settings table has other columns");
  if (const int code = database->Configure(); code != SQLITE_OK) return failed(code);
  StoreOpenResult result;
  if (const int code = database->LoadValues(result.values); code != SQLITE_OK) return failed(code);
  if (const int code = database->PrepareWriteStatements(); code != SQLITE_OK) return failed(code);
  result.status = StoreOpenStatus::Opened;
  result.database = std::move(database);
  return result;
}

StoreDatabase::~StoreDatabase() {
  // Statements first: a connection with live statements does not close.
  for (Statement* statement : {&m_begin, &m_commit, &m_rollback, &m_upsert, &m_delete, &m_deleteAll}) {
    statement->reset();
  }
  sqlite3_close(m_connection);
}

int StoreDatabase::CheckTableShape(bool& foreign) {
  Statement columns;
  if (const int code = Prepare("SELECT name FROM pragma_table_info('settings')", columns); code != SQLITE_OK)
    return code;
  int found = 0, total = 0, code;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
    const std::string_view name = text ? text : "";
    ++total;
    if (name == "key" || name == "kind" || name == "value") ++found;
  }
  // No table yet is a new store; Configure creates it.
  foreign = total > 0 && found < 3;
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

int StoreDatabase::Configure() {
  std::string mode;
  if (const int code = QueryText("PRAGMA journal_mode=WAL", mode); code != SQLITE_OK) return code;
  if (mode != "wal" && mode != "memory") LogWarning("store", "the store file runs in journal mode " + mode);
  std::string ignored;
  if (const int code = QueryText("PRAGMA synchronous=FULL", ignored); code != SQLITE_OK) return code;
  return QueryText("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                   ignored);
}

int StoreDatabase::LoadValues(StoredValues& values) {
  Statement select;
  if (const int code = Prepare("SELECT key, kind, value FROM settings", select); code != SQLITE_OK) return code;
  int code;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
    if (std::optional<StoredValue> value = ReadValue(select.get(), key)) values.emplace(std::move(key), *value);
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

int StoreDatabase::PrepareWriteStatements() {
  const std::pair<Statement*, const char*> statements[] = {
      {&m_begin, "BEGIN IMMEDIATE"},
      {&m_commit, "COMMIT"},
      {&m_rollback, "ROLLBACK"},
      {&m_upsert, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)"},
      {&m_delete, "DELETE FROM settings WHERE key = ?1"},
      {&m_deleteAll, "DELETE FROM settings"},
  };
  for (const auto& [statement, sql] : statements) {
    if (const int code = Prepare(sql, *statement); code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

std::optional<std::string> StoreDatabase::Write(bool clearAll, const std::vector<StoreChange>& changes) {
  int code = Run(m_begin.get());
  if (code == SQLITE_OK && clearAll) code = Run(m_deleteAll.get());
  for (size_t i = 0; code == SQLITE_OK && i < changes.size(); ++i) code = WriteChange(changes[i]);
  if (code == SQLITE_OK) code = Run(m_commit.get());
  if (code == SQLITE_OK) return std::nullopt;
  std::string reason = Describe(code);
  // A failed COMMIT (busy, disk full) leaves the transaction open.
  if (!sqlite3_get_autocommit(m_connection)) Run(m_rollback.get());
  return reason;
}

int StoreDatabase::WriteChange(const StoreChange& change) {
  sqlite3_stmt* statement = change.value ? m_upsert.get() : m_delete.get();
  // Keys and values are always bound, never put into the SQL text.
  sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
  if (change.value) {
    sqlite3_bind_int(statement, 2, static_cast<int>(change.value->index()));
    if (const auto* number = std::get_if<int32_t>(change.value)) {
      sqlite3_bind_int(statement, 3, *number);
    } else if (const auto* real = std::get_if<float>(change.value)) {
      sqlite3_bind_double(statement, 3, static_cast<double>(*real));
    } else {
      const std::string& text = std::get<std::string>(*change.value);
      sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
  }
  const int code = Run(statement);
  sqlite3_clear_bindings(statement);
  return code;
}

int StoreDatabase::Prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(m_connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  return code;
}

int StoreDatabase::QueryText(const char* sql, std::string& firstValue) {
  Statement statement;
  if (const int code = Prepare(sql, statement); code != SQLITE_OK) return code;
  const int code = sqlite3_step(statement.get());
  if (code == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    firstValue = text ? text : "";
    return SQLITE_OK;
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Steps a statement that returns no rows and makes it ready to run again.
int StoreDatabase::Run(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  return code == SQLITE_DONE || code == SQLITE_ROW ? SQLITE_OK : code;
}

std::string StoreDatabase::Describe(int code) const {
  std::string text = sqlite3_errstr(code);
  const char* detail = m_connection ? sqlite3_errmsg(m_connection) : nullptr;
  if (detail && text != detail) text += std::string(": ") + detail;
  return text + " (code " + std::to_string(code) + ")";
}

}  // namespace engine
