// Cost of one committed settings change: set one integer and flush it to a
// store file (WAL, synchronous=FULL) in a temporary folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/runtime/log.h"
#include "engine/store/key_value_store.h"

namespace {

void BM_StoreSetIntAndFlush(benchmark::State& state) {
  char pattern[] = "/tmp/spindrop-bench-XXXXXX";
  const std::string folder = mkdtemp(pattern) ? pattern : "";
  {
    auto store = engine::KeyValueStore::OpenFile(folder + "/settings.db");
    int32_t value = 0;
    for (auto _ : state) {
      store->SetInt("TestCoins", ++value);
      if (!store->Flush()) {
        state.SkipWithError("flush failed");
        break;
      }
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreSetIntAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
