#pragma once
// The settings store that every component and plain object uses, installed
// once by whoever starts the engine: the app installs the file store at
// start-up, tests install an in-memory one.
#include <memory>

#include "engine/store/key_value_store.h"

namespace engine {

// The installed store. Used before any is installed, it installs an
// in-memory store and logs a warning: nothing set then reaches a file.
KeyValueStore& Settings();
// Replaces the installed store; the old one flushes what it has pending as it
// goes. Null closes the installed store: the app does so before it closes
// the log at exit, so that a failing last flush can still be reported.
void InstallSettings(std::unique_ptr<KeyValueStore> store);

}  // namespace engine
