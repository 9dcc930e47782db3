#pragma once
// Runs many playtest runs at once, each in a process of its own: the game
// keeps its state in one place per process (the runtime, the progress
// store, class events), so processes, not threads, are what can run side by
// side. A process that crashes or hangs up costs only its own run.
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "tools/playtest/playtest_run.h"

namespace playtest {

// The cores this process may run on (its affinity mask: taskset limits it).
int UsableCores();

// `run(i, out)` for every i in [0, count), in `workers` processes at a time,
// each run in a fresh child process that fills the `size` bytes at `out`;
// they come back at results + i * size. False for a run whose process did
// not hand back its bytes.
std::vector<bool> RunBytesInProcesses(int count, int workers, size_t size, void* results,
                                      const std::function<void(int, void*)>& run);

// `run(i)` for every i in [0, count) as above, for any result of plain
// bytes; none for a run whose process did not hand back its result.
template <typename Result>
std::vector<std::optional<Result>> RunEachInProcesses(int count, int workers, const std::function<Result(int)>& run) {
  static_assert(std::is_trivially_copyable_v<Result>, "a result crosses a pipe as plain bytes");
  std::vector<Result> got(static_cast<size_t>(count));
  const std::vector<bool> back = RunBytesInProcesses(count, workers, sizeof(Result), got.data(),
                                                     [&](int i, void* out) { *static_cast<Result*>(out) = run(i); });
  std::vector<std::optional<Result>> results(static_cast<size_t>(count));
  for (size_t i = 0; i < got.size(); ++i)
    if (back[i]) results[i] = got[i];
  return results;
}

// Playtest runs: one whose process does not hand back a result is Crashed.
std::vector<RunResult> RunInProcesses(int count, int workers, const std::function<RunResult(int)>& run);

}  // namespace playtest
