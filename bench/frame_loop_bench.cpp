// Cost of one frame of the runtime with many active objects, each with one
// per-frame component doing a trivial amount of work.
#include <benchmark/benchmark.h>

#include "engine/runtime/engine.h"

namespace {

class Spinner : public engine::Component {
 protected:
  void OnUpdate() override { GetTransform().RotateLocal({0, 1, 0}, 90.0f * engine::Time::DeltaTime()); }
};

void BM_FrameLoop(benchmark::State& state) {
  engine::LogSetStderr(false);
  engine::Runtime runtime;
  const auto objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) runtime.CreateObject("spinner")->AddComponent<Spinner>();
  runtime.Step(1.0f / 60.0f);  // first frame runs the starts
  for (auto _ : state) runtime.Step(1.0f / 60.0f);
  state.counters["objects"] = objects;
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
