// Placeholder entry point until the game's own start-up lands.
#include "runtime/engine.h"

int main() {
  engine::Runtime runtime;
  engine::LogInfo("app", "runtime started");
  runtime.Step(1.0f / 60.0f);
  return 0;
}
