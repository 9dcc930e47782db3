#pragma once
// The gameplay benchmarks' start: level 41 (50 rows, a fixed seed) on fresh
// in-memory settings and progress, loaded up to the frame in which the
// tower generates its rows, which the caller runs and times.
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/store/settings.h"
#include "game/progress/brawn_manager.h"

namespace benchlevel {

constexpr int kLevel = 41;
constexpr float kFrame = 1.0f / 60.0f;

inline void LoadUpToTheBuildFrame(engine::Runtime& runtime) {
  engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
  BrawnManager::ResetInstance();
  engine::Input::Reset();
  engine::Random::Seed(1000u + kLevel);
  runtime.Scenes().RegisterFile("GameScene", "Scenes/GameScene");
  BrawnManager::Instance().tempLevelId = kLevel;
  runtime.Scenes().LoadScene("GameScene");
  runtime.Step(kFrame);  // the load takes effect at this frame's end
}

}  // namespace benchlevel
