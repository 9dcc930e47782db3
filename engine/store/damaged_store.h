#pragma once
// Keeps a damaged store file for inspection instead of deleting the player's
// data: the file is renamed so that a fresh store can take its place.
#include <optional>
#include <string>

namespace engine {

// Renames `path` (a file, or whatever else stands there) to
// "<path>.damaged-YYYYMMDD-HHMMSS" (with "-2", "-3"... when that name is
// taken). Returns the new name, or nothing (and logs why) when the rename
// failed. The store must be closed first: SQLite removes its own "-wal" and
// "-shm" files as the last connection closes.
std::optional<std::string> MoveDamagedStoreAside(const std::string& path);

}  // namespace engine
