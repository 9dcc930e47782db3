// The game's object library needs at least one source while it grows.
