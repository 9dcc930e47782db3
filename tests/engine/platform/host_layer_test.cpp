// The host message queue: order, and refusal of floods and oversized messages.
#include "engine/platform/host_layer.h"

#include <gtest/gtest.h>

#include "engine/platform/jni/jni_text.h"
#include "engine/runtime/log.h"

namespace {

using engine::HostMessage;
using engine::HostMessageQueue;

TEST(HostMessageQueue, KeepsOrderAndRefusesWhatWouldGrowWithoutBound) {
  engine::LogCapture log;
  engine::LogSetStderr(false);
  HostMessageQueue queue;
  EXPECT_TRUE(queue.Post("callMsg", "a"));
  // One byte over the limit is enough for a refusal. The post after it still succeeds, so a
  // refused message neither takes a place nor blocks the queue.
  EXPECT_FALSE(queue.Post("callImgArr", std::string(HostMessageQueue::kMaxArgumentBytes + 1, 'A')));
  EXPECT_TRUE(queue.Post("callFail", "b"));
  EXPECT_EQ(queue.TakeAll(), (std::vector<HostMessage>{{"callMsg", "a"}, {"callFail", "b"}}));
  EXPECT_EQ(queue.Size(), 0u);

  // Fills the emptied queue exactly to its limit, so the next post is the first one too many.
  for (size_t i = 0; i < HostMessageQueue::kMaxPendingMessages; ++i) ASSERT_TRUE(queue.Post("callBool", "true"));
  EXPECT_FALSE(queue.Post("callBool", "one too many"));
  engine::LogSetStderr(true);
  EXPECT_TRUE(log.Contains("messages are already waiting"));
  EXPECT_TRUE(log.Contains("over the limit"));
}

TEST(JniText, Utf8AndUtf16RoundTripAndMalformedTextBecomesReplacement) {
  for (const char* text : {"", "plain", "进入下一关失败!", "🎁 gift", "nul\0inside"}) {
    EXPECT_EQ(engine::Utf16ToUtf8(engine::Utf8ToUtf16(text)), text);
  }
  // U+1F381 lies above U+FFFF and needs a surrogate pair: less 0x10000 it is 0xF381, whose top
  // bits give 0xD83C and whose low ten bits, 0x381, give 0xDF81.
  EXPECT_EQ(engine::Utf8ToUtf16("🎁"), u"\xD83C\xDF81");
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  // Each byte that cannot be decoded yields its own U+FFFD, so the three bytes of the encoded
  // surrogate become three replacements rather than one.
  const Case malformed[] = {
      {"\xFF", u"\xFFFD"},                      // no lead byte
      {"a\xE4\xB8", u"a\xFFFD\xFFFD"},          // cut short
      {"\xC0\x80", u"\xFFFD\xFFFD"},            // overlong NUL
      {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},  // an encoded surrogate
  };
  for (const Case& c : malformed) EXPECT_EQ(engine::Utf8ToUtf16(c.utf8), c.utf16);
  EXPECT_EQ(engine::Utf16ToUtf8(u"\xD83C"), "\xEF\xBF\xBD") << "a lone surrogate";
}

}  // namespace
