#pragma once
// The engine's persisted settings: integers, floats and texts by key.
//
// Reads and writes go to an in-memory copy; Flush writes the keys changed
// since the last flush to the store file in one transaction. A flushed value
// survives the process being killed at any later moment; a write that was not
// flushed yet may be lost by a kill, but the file and the earlier flushed
// values stay intact. Destroying the store flushes what is pending.
//
// A key holds one kind of value. Reading it as another kind (an integer
// stored, a float asked for) returns the fallback, as for an absent key: no
// conversion, so a value is never read back changed. Writing a key with
// another kind replaces the value and its kind.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/store/stored_value.h"

namespace engine {

class StoreDatabase;

class KeyValueStore {
 public:
  // Opens (creating when missing) the store file at `path`. Never null: a
  // file that is damaged or not a store is logged, moved aside to
  // "<path>.damaged-<date>-<time>" and replaced by a fresh store; a file that
  // cannot be opened at all (no permission, no folder) is logged and the
  // store keeps the settings in memory only for this run.
  static std::unique_ptr<KeyValueStore> OpenFile(const std::string& path);
  static std::unique_ptr<KeyValueStore> OpenInMemory();
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the pending changes. False, with a log line, when the write
  // failed; the changes are kept and written by the next flush.
  [[nodiscard]] bool Flush();

 private:
  KeyValueStore(std::unique_ptr<StoreDatabase> database, StoredValues values);
  void Set(std::string_view key, StoredValue value);
  template <typename T>
  const T* Find(std::string_view key) const;

  std::unique_ptr<StoreDatabase> m_database;
  StoredValues m_values;
  std::set<std::string, std::less<>> m_dirtyKeys;  // written or deleted since the last flush
  bool m_clearAll = false;                         // DeleteAll since the last flush
};

}  // namespace engine
