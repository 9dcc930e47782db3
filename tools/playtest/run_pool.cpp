#include "tools/playtest/run_pool.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace playtest {
namespace {

struct Child {
  int index = 0;
  int pipe = -1;  // the read end
};

// The child's result, read after it has ended: a few dozen bytes, which
// the pipe holds without the child ever waiting on the parent.
RunResult Collect(const Child& child, int status) {
  RunResult result;
  const ssize_t got = read(child.pipe, &result, sizeof result);
  close(child.pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got != static_cast<ssize_t>(sizeof result)) {
    std::fprintf(stderr, "playtest: run %d did not come back (status %d)\n", child.index, status);
    RunResult crashed;
    crashed.outcome = Outcome::Crashed;
    return crashed;
  }
  return result;
}

}  // namespace

int UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

std::vector<RunResult> RunInProcesses(int count, int workers, const std::function<RunResult(int)>& run) {
  std::vector<RunResult> results(static_cast<size_t>(count));
  std::map<pid_t, Child> running;
  int next = 0;
  std::fflush(nullptr);  // nothing buffered is written twice by the children
  while (next < count || !running.empty()) {
    if (next < count && static_cast<int>(running.size()) < std::max(1, workers)) {
      int ends[2];
      if (pipe(ends) != 0) {
        std::perror("playtest: pipe");
        results[static_cast<size_t>(next++)].outcome = Outcome::Crashed;
        continue;
      }
      const pid_t pid = fork();
      if (pid == 0) {
        close(ends[0]);
        const RunResult result = run(next);
        const bool written = write(ends[1], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
        _exit(written ? 0 : 1);
      }
      close(ends[1]);
      if (pid < 0) {
        std::perror("playtest: fork");
        close(ends[0]);
        results[static_cast<size_t>(next++)].outcome = Outcome::Crashed;
        continue;
      }
      running[pid] = Child{next++, ends[0]};
      continue;
    }
    int status = 0;
    const pid_t done = wait(&status);
    if (done < 0) {
      std::perror("playtest: wait");
      for (const auto& [pid, child] : running) results[static_cast<size_t>(child.index)].outcome = Outcome::Crashed;
      break;
    }
    const auto it = running.find(done);
    if (it == running.end()) continue;
    results[static_cast<size_t>(it->second.index)] = Collect(it->second, status);
    running.erase(it);
  }
  return results;
}

}  // namespace playtest
