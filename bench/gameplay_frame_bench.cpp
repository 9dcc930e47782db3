// The autoplayer plays a 50-row level (41, a fixed seed) to the finish,
// headless: the cost of one 60 Hz frame (engine, game and physics; only
// runtime.Step is timed, not the autoplayer's own looking and touching) as
// mean and 99th percentile, and the time to build the tower, which is the
// frame in which the tower generates its rows. One iteration is one level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/level_load.h"
#include "game/core/finish_set.h"
#include "game/core/rotator.h"
#include "tools/autoplayer/autoplayer.h"

namespace {

using Clock = std::chrono::steady_clock;
using benchlevel::kFrame;
constexpr int kMaxFrames = 60 * 180;

double MillisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct LevelRun {
  std::vector<double> frameMillis;
  double buildMillis = 0.0;
  bool finished = false;
};

LevelRun PlayOnce() {
  LevelRun run;
  engine::Runtime runtime;
  benchlevel::LoadUpToTheBuildFrame(runtime);
  const Clock::time_point build = Clock::now();
  runtime.Step(kFrame);  // the tower's first frame: it generates its rows
  run.buildMillis = MillisSince(build);

  const auto finished = Velt::Core::FinishSet::OnLevelComplete.Subscribe([&] { run.finished = true; });
  autoplay::Autoplayer player;
  for (int frame = 0; frame < kMaxFrames && !run.finished; ++frame) {
    player.Think();
    const Clock::time_point start = Clock::now();
    runtime.Step(kFrame);
    run.frameMillis.push_back(MillisSince(start));
  }
  Velt::Core::FinishSet::OnLevelComplete.Unsubscribe(finished);
  engine::Input::Reset();
  return run;
}

void BM_GameplayFrame(benchmark::State& state) {
  engine::LogSetStderr(false);
  std::vector<double> frames, builds;
  bool allFinished = true;
  for (auto _ : state) {
    LevelRun run = PlayOnce();
    allFinished = allFinished && run.finished;
    frames.insert(frames.end(), run.frameMillis.begin(), run.frameMillis.end());
    builds.push_back(run.buildMillis);
  }
  engine::InstallSettings(nullptr);
  if (!allFinished) state.SkipWithError("the autoplayer did not reach the finish");
  std::sort(frames.begin(), frames.end());
  double sum = 0.0;
  for (double f : frames) sum += f;
  state.counters["frame_mean_ms"] = sum / static_cast<double>(frames.size());
  state.counters["frame_p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  state.counters["frames"] = static_cast<double>(frames.size()) / static_cast<double>(builds.size());
  std::sort(builds.begin(), builds.end());
  state.counters["build_ms_median"] = builds[builds.size() / 2];
}
BENCHMARK(BM_GameplayFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
