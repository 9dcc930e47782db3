// Building a 50-row level's tower (level 41, a fixed seed) on its own: the
// frame after the game scene loads, in which the tower generates its rows.
// Loading the scene and freeing it again are not timed, so many builds fit
// in one run and the median holds still on a busy machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/level_load.h"

namespace {

using benchlevel::kFrame;

double BuildOnce() {
  engine::Runtime runtime;
  benchlevel::LoadUpToTheBuildFrame(runtime);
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
