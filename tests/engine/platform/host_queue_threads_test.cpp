// Host messages posted from other threads while the main thread drains
// them: nothing is lost, doubled or reordered within one sender, refusals
// stay exact under contention, and the desktop host's reader thread delivers
// what it reads. Run under ThreadSanitizer by tools/tsan.sh.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/host_desktop.h"
#include "engine/platform/host_layer.h"
#include "engine/runtime/log.h"

namespace {

using engine::HostMessage;
using engine::HostMessageQueue;

// Drains until `count` messages have arrived or a generous deadline passes.
std::vector<HostMessage> DrainUntil(HostMessageQueue& queue, size_t count) {
  std::vector<HostMessage> received;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (received.size() < count && std::chrono::steady_clock::now() < deadline) {
    for (HostMessage& m : queue.TakeAll()) received.push_back(std::move(m));
    std::this_thread::yield();
  }
  return received;
}

TEST(HostMessageQueueThreads, PostsFromManyThreadsArriveOnceAndInEachSendersOrder) {
  constexpr int kSenders = 4;
  constexpr int kPerSender = 500;  // well under the pending limit even if nobody drained
  HostMessageQueue queue;
  std::vector<std::thread> senders;
  for (int s = 0; s < kSenders; ++s)
    senders.emplace_back([&queue, s] {
      for (int i = 0; i < kPerSender; ++i) ASSERT_TRUE(queue.Post("sender" + std::to_string(s), std::to_string(i)));
    });
  const std::vector<HostMessage> received = DrainUntil(queue, kSenders * kPerSender);
  for (std::thread& t : senders) t.join();

  ASSERT_EQ(received.size(), static_cast<size_t>(kSenders * kPerSender));
  std::vector<int> next(kSenders, 0);
  for (const HostMessage& m : received) {
    const int sender = m.method.back() - '0';
    EXPECT_EQ(m.argument, std::to_string(next[sender])) << m.method;
    ++next[sender];
  }
  EXPECT_EQ(queue.Size(), 0u);
}

// The refusals are logged on the senders' threads while the main thread
// keeps logging its own lines.
TEST(HostMessageQueueThreads, AFloodFromSeveralThreadsKeepsExactlyTheLimitAndEveryLogLine) {
  engine::LogCapture log;
  engine::LogSetStderr(false);
  constexpr int kSenders = 4;
  HostMessageQueue queue;
  std::vector<std::thread> senders;
  std::vector<size_t> accepted(kSenders, 0);
  std::atomic<int> running = kSenders;
  for (int s = 0; s < kSenders; ++s)
    senders.emplace_back([&, s] {
      for (size_t i = 0; i < HostMessageQueue::kMaxPendingMessages; ++i)
        if (queue.Post("callBool", "true")) ++accepted[s];
      --running;
    });
  size_t mainLines = 0;
  for (; running > 0; ++mainLines) engine::LogInfo("main", "frame");
  for (std::thread& t : senders) t.join();
  engine::LogSetStderr(true);
  EXPECT_EQ(log.Count("frame"), mainLines);

  size_t total = 0;
  for (size_t a : accepted) total += a;
  EXPECT_EQ(total, HostMessageQueue::kMaxPendingMessages);
  EXPECT_EQ(queue.TakeAll().size(), HostMessageQueue::kMaxPendingMessages);
  EXPECT_EQ(log.Count("messages are already waiting"), (kSenders - 1) * HostMessageQueue::kMaxPendingMessages);
}

TEST(DesktopHostReader, LinesReadOnItsOwnThreadReachTheQueueInOrder) {
  engine::DesktopHost host;
  auto lines = std::make_shared<std::istringstream>("callMsg Coins\n\n# a comment\ncallFail\ncallBool true\n");
  host.ReadScriptOnThread(lines);
  lines.reset();  // the reader keeps its own reference
  const std::vector<HostMessage> received = DrainUntil(host.Messages(), 3);
  EXPECT_EQ(received, (std::vector<HostMessage>{{"callMsg", "Coins"}, {"callFail", ""}, {"callBool", "true"}}));
}

}  // namespace
