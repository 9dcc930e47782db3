/*
 * Serves settings from a map in memory and writes changes to the database in batches. Opening
 * loads the stored values into the map; getters and setters then touch only the map, while setters
 * and deletions also note what differs from the database. Flush sends those differences, and the
 * destructor calls it once more. When the file cannot be opened, the same class runs on an
 * in-memory database.
 */
#include "engine/store/key_value_store.h"

#include <cassert>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/runtime/log.h"
#include "engine/store/damaged_store.h"
#include "engine/store/store_database.h"

namespace engine {
namespace {

// SQLite opens a directory without complaint and fails only later, with a
// code that does not say "damaged"; something other than a file standing at
// the store's path is caught here instead.
bool IsSomethingElseThanAFile(const std::string& path) {
  // A missing path is not "something else": exists is false, and opening goes on to the database.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

StoreOpenResult OpenOrRecover(const std::string& path) {
  StoreOpenResult result;
  if (IsSomethingElseThanAFile(path)) {
    result.status = StoreOpenStatus::Damaged;
    result.reason = "not a file";
  } else {
    result = StoreDatabase::Open(path);
  }
  // Only damage leads to a move; after any other failure the file is left where it stands.
  if (result.status != StoreOpenStatus::Damaged) return result;
  const std::optional<std::string> aside = MoveDamagedStoreAside(path);
  // Without the move a second open would meet the same damaged store, so the Damaged result goes
  // back and OpenFile falls back to memory.
  if (!aside) return result;
  LogError("store", "the store " + path + " is damaged (" + result.reason + "); kept it as " + *aside +
                        " and started a fresh store");
  // Tried once only: if the fresh store fails too, its result is returned as it is.
  return StoreDatabase::Open(path);
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::OpenFile(const std::string& path) {
  StoreOpenResult result = OpenOrRecover(path);
  if (result.status != StoreOpenStatus::Opened) {
    LogError("store", "cannot open the store " + path + " (" + result.reason +
                          "); settings are kept in memory for this run only");
    return OpenInMemory();
  }
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(result.database), std::move(result.values)));
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
  StoreOpenResult result = StoreDatabase::Open(":memory:");
  assert(result.status == StoreOpenStatus::Opened && "an in-memory SQLite database fails only when out of memory");
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(result.database), std::move(result.values)));
}

KeyValueStore::KeyValueStore(std::unique_ptr<StoreDatabase> database, StoredValues values)
    : m_database(std::move(database)), m_values(std::move(values)) {}

KeyValueStore::~KeyValueStore() {
  // Values written without an explicit flush are kept on an orderly exit.
  // A failure has been logged by Flush; there is no one left to tell.
  (void)Flush();
}

// Gives null both for an absent key and for a value of another type. GetInt on a key last set with
// SetFloat therefore returns the fallback; nothing is converted.
template <typename T>
const T* KeyValueStore::Find(std::string_view key) const {
  const auto found = m_values.find(key);
  return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
  const int32_t* value = Find<int32_t>(key);
  return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void KeyValueStore::Set(std::string_view key, StoredValue value) {
  const auto found = m_values.find(key);
  if (found != m_values.end()) {
    // The new value may have another type than the old one, which it replaces entirely.
    found->second = std::move(value);
  } else {
    m_values.emplace(std::string(key), std::move(value));
  }
  // Only the key is noted. Flush looks up the value, so several writes to one key between flushes
  // store just the last.
  m_dirtyKeys.emplace(key);
}

bool KeyValueStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto found = m_values.find(key);
  if (found == m_values.end()) return;
  m_values.erase(found);
  // The key is now dirty but absent from m_values, which is how Flush recognizes a deletion.
  m_dirtyKeys.emplace(key);
}

void KeyValueStore::DeleteAll() {
  m_values.clear();
  // Earlier changes are covered by the clearing. Keys set afterwards are marked anew and go out in
  // the same flush as the clear flag.
  m_dirtyKeys.clear();
  m_clearAll = true;
}

bool KeyValueStore::Flush() {
  // After DeleteAll there may be no dirty keys, yet the clearing still has to be written.
  if (!m_clearAll && m_dirtyKeys.empty()) return true;
  std::vector<StoreChange> changes;
  changes.reserve(m_dirtyKeys.size());
  for (const std::string& key : m_dirtyKeys) {
    const auto found = m_values.find(key);
    // A null value stands for a deleted key. The others point into m_values, which must stay
    // unchanged until Write returns.
    changes.push_back({key, found == m_values.end() ? nullptr : &found->second});
  }
  if (const std::optional<std::string> failure = m_database->Write(m_clearAll, changes)) {
    LogError("store", "flush failed (" + *failure + "); " + std::to_string(changes.size()) +
                          " changed keys are kept for the next flush");
    return false;
  }
  // The marks are dropped only after a successful write, so a failed flush leaves the key changes
  // and the clear flag for the next one.
  m_dirtyKeys.clear();
  m_clearAll = false;
  return true;
}

}  // namespace engine
