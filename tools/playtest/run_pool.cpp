/*
 * Runs numbered jobs in forked children and gathers their results through pipes. A single loop
 * forks while there is room and otherwise waits for a child to end, then reads that child's pipe
 * into the slot of its index, so results keep index order whatever order the children finish in. A
 * run that could not start or came back short stays marked false, which the playtest wrapper turns
 * into a crashed outcome.
 */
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

// The child's bytes, read after it has ended: a few dozen or hundred
// bytes, which the pipe holds without the child ever waiting on the parent.
bool Collect(const Child& child, int status, size_t size, void* out) {
  const ssize_t got = read(child.pipe, out, size);
  close(child.pipe);
  // A clean exit is not enough: the byte count must match too, so a short result is not taken for
  // a whole one.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got != static_cast<ssize_t>(size)) {
    std::fprintf(stderr, "run %d did not come back (status %d)\n", child.index, status);
    return false;
  }
  return true;
}

}  // namespace

int UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // Falls back to one core when the mask can't be read.
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

std::vector<bool> RunBytesInProcesses(int count, int workers, size_t size, void* results,
                                      const std::function<void(int, void*)>& run) {
  std::vector<bool> back(static_cast<size_t>(count), false);
  auto slot = [&](int i) { return static_cast<char*>(results) + static_cast<size_t>(i) * size; };
  std::map<pid_t, Child> running;
  int next = 0;
  std::fflush(nullptr);  // nothing buffered is written twice by the children
  while (next < count || !running.empty()) {
    if (next < count && static_cast<int>(running.size()) < std::max(1, workers)) {
      int ends[2];
      // A failed pipe or fork gives up on this index only; its entry stays false and the loop goes
      // on.
      if (pipe(ends) != 0) {
        std::perror("pipe");
        ++next;
        continue;
      }
      const pid_t pid = fork();
      if (pid == 0) {
        close(ends[0]);
        std::vector<char> bytes(size);
        run(next, bytes.data());
        const bool written = write(ends[1], bytes.data(), size) == static_cast<ssize_t>(size);
        // _exit skips the exit handlers and buffers inherited from the parent, which are the
        // parent's to run and flush.
        _exit(written ? 0 : 1);
      }
      // The parent must drop its write end: otherwise reading from a child that died without
      // writing would block instead of meeting the end of the pipe.
      close(ends[1]);
      if (pid < 0) {
        std::perror("fork");
        close(ends[0]);
        ++next;
        continue;
      }
      running[pid] = Child{next++, ends[0]};
      continue;
    }
    int status = 0;
    const pid_t done = wait(&status);
    if (done < 0) {
      std::perror("wait");
      break;
    }
    const auto it = running.find(done);
    // wait also reports children started elsewhere in the process, which have no slot here.
    if (it == running.end()) continue;
    back[static_cast<size_t>(it->second.index)] = Collect(it->second, status, size, slot(it->second.index));
    running.erase(it);
  }
  return back;
}

std::vector<RunResult> RunInProcesses(int count, int workers, const std::function<RunResult(int)>& run) {
  std::vector<RunResult> results;
  for (const std::optional<RunResult>& result : RunEachInProcesses<RunResult>(count, workers, run)) {
    results.push_back(result.value_or(RunResult{}));
    if (!result) results.back().outcome = Outcome::Crashed;
  }
  return results;
}

}  // namespace playtest
