/*
 * Picks an unused name beside a damaged store and renames the store to it, reporting failure
 * through the return value.
 */
#include "engine/store/damaged_store.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/platform/wall_clock.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

std::string AsideName(const std::string& path) {
  const LocalDateTime now = LocalNow();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  const std::string base = path + ".damaged-" + stamp;
  std::string name = base;
  std::error_code error;
  // symlink_status looks at the link itself, so even a link whose target is gone counts as a taken
  // name. The second candidate ends in "-2", the third in "-3".
  for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(name, error)); ++copy) {
    name = base + "-" + std::to_string(copy);
  }
  return name;
}

}  // namespace

std::optional<std::string> MoveDamagedStoreAside(const std::string& path) {
  const std::string aside = AsideName(path);
  std::error_code error;
  // The new name only adds a suffix to the path, so the entry stays in its directory.
  std::filesystem::rename(path, aside, error);
  if (error) {
    LogError("store", "cannot move the damaged store " + path + " aside: " + error.message());
    return std::nullopt;
  }
  return aside;
}

}  // namespace engine
