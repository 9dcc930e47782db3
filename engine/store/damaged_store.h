#pragma once
// Keeps a damaged store file for inspection instead of deleting the player's
// data: the file is renamed so that a fresh store can take its place.
#include <optional>
#include <string>

namespace engine {

// Renames `path` (a file, or whatever else stands there) to
// "<path>.damaged-YYYYMMDD-HHMMSS" (with "-2", "-3"... when that name is
// taken), and its "-wal" and "-shm" companions along with it. Returns the new
// name, or nothing (and logs why) when the rename failed.
std::optional<std::string> MoveDamagedStoreAside(const std::string& path);

}  // namespace engine
