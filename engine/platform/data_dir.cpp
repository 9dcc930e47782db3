/*
 * Picks the app's data folder from a chain of sources and tries to create it. Nothing is cached:
 * AppDataDir reads the override and the environment anew on each call, so a change counts from the
 * next call.
 */
#include "engine/platform/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/runtime/log.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "spindrop";

std::string& Override() {
  static std::string path;
  return path;
}

// An unset variable and an empty one look the same to the callers, which test for empty.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeDir() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  // Services started without a login environment have no HOME.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  // With no home at all, the data goes below the working directory.
  return ".";
}

std::string ChooseDataDir() {
  if (!Override().empty()) return Override();
  if (std::string dir = Environment("SPINDROP_DATA_DIR"); !dir.empty()) return dir;
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (std::string xdg = Environment("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
    return (std::filesystem::path(xdg) / kAppFolder).string();
  }
  return (std::filesystem::path(HomeDir()) / ".local" / "share" / kAppFolder).string();
}

}  // namespace

std::string AppDataDir() {
  std::string dir = ChooseDataDir();
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // The second test catches a path that exists but is no folder. It overwrites `error`, so the log
  // gives a reason only if this check failed too.
  if (error || !std::filesystem::is_directory(dir, error)) {
    LogWarning("platform", "cannot create the data folder " + dir + (error ? " (" + error.message() + ")" : ""));
  }
  return dir;
}

void SetAppDataDirOverride(std::string path) { Override() = std::move(path); }

}  // namespace engine
