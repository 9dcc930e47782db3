#pragma once
// Runs many playtest runs at once, each in a process of its own: the game
// keeps its state in one place per process (the runtime, the progress
// store, class events), so processes, not threads, are what can run side by
// side. A process that crashes or hangs up costs only its own run.
#include <functional>
#include <vector>

#include "tools/playtest/playtest_run.h"

namespace playtest {

// The cores this process may run on (its affinity mask: taskset limits it).
int UsableCores();

// `run(i)` for every i in [0, count), in `workers` processes at a time, each
// run in a fresh child process. The results come back in the order of i; a
// run whose process does not hand back a result is Crashed.
std::vector<RunResult> RunInProcesses(int count, int workers, const std::function<RunResult(int)>& run);

}  // namespace playtest
