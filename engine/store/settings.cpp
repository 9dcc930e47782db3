/*
 * Keeps the process-wide store in one function-local slot: Settings fills it when empty,
 * InstallSettings replaces it. A reference obtained from Settings dangles after the next install,
 * so fetch it afresh.
 */
#include "engine/store/settings.h"

#include <utility>

#include "engine/runtime/log.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& StoreSlot() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}

}  // namespace

KeyValueStore& Settings() {
  std::unique_ptr<KeyValueStore>& store = StoreSlot();
  if (!store) {
    LogWarning("store", "settings used before a store was installed; keeping them in memory only");
    store = KeyValueStore::OpenInMemory();
  }
  return *store;
}

void InstallSettings(std::unique_ptr<KeyValueStore> store) { StoreSlot() = std::move(store); }

}  // namespace engine
