#pragma once
// The folder that holds the app's own files (the settings store, the log).
#include <string>

namespace engine {

// The first that is set: the override (the app's --data-dir option), the
// environment variable SPINDROP_DATA_DIR, $XDG_DATA_HOME/spindrop,
// $HOME/.local/share/spindrop. The folder is created when missing; when it
// cannot be, that is logged and the path is returned all the same (opening a
// file there then fails and is handled by whoever opens it).
std::string AppDataDir();

// An empty path removes the override.
void SetAppDataDirOverride(std::string path);

}  // namespace engine
