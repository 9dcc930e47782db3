// A flushed value survives the process being killed at any moment after the
// flush; a kill never damages the file or earlier flushed values.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include "engine/runtime/log.h"
#include "engine/store/key_value_store.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// Runs `work` in a child process that reports progress through `report`,
// reads `reports` numbers from it, then kills it with SIGKILL. Returns the
// last number read.
template <typename Work>
int32_t RunChildAndKill(int reports, Work work) {
  int channel[2];
  EXPECT_EQ(pipe(channel), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    LogSetStderr(false);
    work([&](int32_t value) {
      if (write(channel[1], &value, sizeof value) != sizeof value) _exit(2);
    });
    for (;;) pause();  // killed here at the latest
  }
  close(channel[1]);
  int32_t last = -1;
  for (int i = 0; i < reports; ++i) {
    int32_t value;
    if (read(channel[0], &value, sizeof value) != sizeof value) break;
    last = value;
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(channel[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child must die by the kill, not exit";
  return last;
}

TEST(StoreDurability, FlushedValueSurvivesAKillAtAnyMoment) {
  engine::testing::TempFolder folder;
  const std::string path = folder.File("settings.db");
  // The child flushes without pause, so the kill lands at an arbitrary point,
  // most likely in the middle of a flush.
  const int32_t lastConfirmed = RunChildAndKill(200, [&](auto report) {
    auto store = KeyValueStore::OpenFile(path);
    for (int32_t i = 1;; ++i) {
      store->SetInt("counter", i);
      store->SetString("text", "value " + std::to_string(i));
      if (!store->Flush()) _exit(3);
      report(i);
    }
  });
  ASSERT_EQ(lastConfirmed, 200);

  LogCapture log;
  auto store = KeyValueStore::OpenFile(path);
  EXPECT_FALSE(log.Contains("damaged"));
  const int32_t counter = store->GetInt("counter");
  EXPECT_GE(counter, lastConfirmed) << "a confirmed flush was lost";
  EXPECT_EQ(store->GetString("text"), "value " + std::to_string(counter)) << "one flush was half applied";
}

TEST(StoreDurability, UnflushedWriteMayBeLostButTheFlushedOneStays) {
  engine::testing::TempFolder folder;
  const std::string path = folder.File("settings.db");
  RunChildAndKill(1, [&](auto report) {
    auto store = KeyValueStore::OpenFile(path);
    store->SetInt("coins", 1);
    if (!store->Flush()) _exit(3);
    store->SetInt("coins", 2);  // never flushed
    report(0);
    for (;;) pause();  // keeps the store open: the kill comes before any orderly close
  });

  LogCapture log;
  auto store = KeyValueStore::OpenFile(path);
  EXPECT_FALSE(log.Contains("damaged"));
  EXPECT_EQ(store->GetInt("coins"), 1);
}

}  // namespace
}  // namespace engine
