// Building a 50-row level's tower (level 41, a fixed seed) on its own: the
// frame after the game scene loads, in which the tower generates its rows.
// Loading the scene and freeing it again are not timed, so many builds fit
// in one run and the median holds still on a busy machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "input/input.h"
#include "progress/brawn_manager.h"
#include "runtime/engine.h"
#include "store/settings.h"
#include "ui/input_frame.h"

namespace {

constexpr int kLevel = 41;
constexpr float kFrame = 1.0f / 60.0f;

double BuildOnce() {
  engine::Runtime runtime;
  engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
  BrawnManager::ResetInstance();
  engine::Input::Reset();
  engine::Random::Seed(1000u + kLevel);
  runtime.Scenes().RegisterFile("GameScene", "Scenes/GameScene");
  BrawnManager::Instance().tempLevelId = kLevel;
  runtime.Scenes().LoadScene("GameScene");
  engine::ui::BeginInputFrame();
  runtime.Step(kFrame);  // the load takes effect at this frame's end
  engine::ui::BeginInputFrame();
  const auto start = std::chrono::steady_clock::now();
  runtime.Step(kFrame);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_TowerBuild(benchmark::State& state) {
  engine::LogSetStderr(false);
  std::vector<double> builds;
  for (auto _ : state) {
    const double millis = BuildOnce();
    state.SetIterationTime(millis / 1000.0);
    builds.push_back(millis);
  }
  engine::InstallSettings(nullptr);
  std::sort(builds.begin(), builds.end());
  state.counters["build_ms_median"] = builds[builds.size() / 2];
  state.counters["build_ms_min"] = builds.front();
}
BENCHMARK(BM_TowerBuild)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
