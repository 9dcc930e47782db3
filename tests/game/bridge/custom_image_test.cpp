// Custom images: Base64 PNG or JPEG replies, default-image replies, and
// every reply that must be refused without losing the request.
#include <gtest/gtest.h>

#include "engine/image/base64.h"
#include "engine/image/picture.h"
#include "game/bridge/client_ide_system.h"
#include "tests/support/bridge_fixture.h"
#include "tests/support/picture_fixture.h"

namespace {

using bridgetest::BridgeTest;

// Follows an image reply from Base64 text to bytes, from bytes to a picture, and from there to a
// sprite for the oldest waiting request. The first two tests run the decoders alone; the others
// mostly send whole replies made of an index, the separator "_Vmr_" and the image text. A reply
// can end in three ways: a sprite, a null sprite when the Base64 is good but the picture is not,
// or no answer at all with the request still waiting. Empty image text selects a default image by
// its index.
TEST(Base64, RoundTripsAndRefusesWhatIsNotBase64) {
  const std::vector<uint8_t> bytes{0, 1, 2, 250, 251, 252, 253};
  // Lengths 0 to 7 cover every remainder of a division by three, so no padding, one "=" and two
  // are all tried. Length 0 must give back an empty vector, not a failure.
  for (size_t length = 0; length <= bytes.size(); ++length) {
    const std::span<const uint8_t> part(bytes.data(), length);
    const auto back = engine::DecodeBase64(engine::EncodeBase64(part));
    ASSERT_TRUE(back) << length;
    EXPECT_EQ(*back, std::vector<uint8_t>(part.begin(), part.end()));
  }
  EXPECT_EQ(engine::DecodeBase64("TWFu\r\nTWE=\n"), (std::vector<uint8_t>{'M', 'a', 'n', 'M', 'a'}))
      << "line breaks are allowed";
  // These have a length that is no multiple of four once joined, padding in the wrong place or too
  // much of it, or a character outside the alphabet.
  for (const char* bad : {"TWF", "TW=u", "T===", "TWE=TWFu", "TWFu!", "TWE==", "====", "TWFu="})
    EXPECT_FALSE(engine::DecodeBase64(bad)) << bad;
}

TEST(DecodePicture, PngAndJpegDecodeAndOversizedHeadersAreRefusedFirst) {
  engine::LogCapture log;
  const auto png = engine::DecodePicture(picturefixture::Png(3, 2), "test");
  ASSERT_EQ(png.status, engine::PictureStatus::Decoded);
  EXPECT_EQ(png.picture->width, 3);
  EXPECT_EQ(png.picture->height, 2);
  EXPECT_EQ(png.picture->rgba.size(), 3u * 2u * 4u);
  EXPECT_EQ(engine::DecodePicture(picturefixture::Jpeg(8, 8), "test").status, engine::PictureStatus::Decoded);

  EXPECT_EQ(engine::DecodePicture(picturefixture::PngClaiming(4096, 4096), "test").status,
            engine::PictureStatus::NotAPicture)
      << "at the limit the header is accepted; the missing pixels then fail";
  EXPECT_EQ(engine::DecodePicture(picturefixture::PngClaiming(4097, 16), "huge").status,
            engine::PictureStatus::TooLarge);
  EXPECT_EQ(engine::DecodePicture(picturefixture::PngClaiming(10000, 10000), "huge").status,
            engine::PictureStatus::TooLarge);
  EXPECT_NE(engine::DecodePicture(picturefixture::PngClaiming(0x7fffffff, 0x7fffffff), "huge").status,
            engine::PictureStatus::Decoded)
      << "stb refuses a header this absurd itself";
  EXPECT_TRUE(log.Contains("refused, the limit is 4096 on a side"));

  const std::vector<uint8_t> text{'h', 'e', 'l', 'l', 'o'};
  EXPECT_EQ(engine::DecodePicture(text, "test").status, engine::PictureStatus::NotAPicture);
  EXPECT_EQ(engine::DecodePicture({}, "test").status, engine::PictureStatus::NotAPicture);
}

class CustomImageTest : public BridgeTest {
 protected:
  // Default images are numbered from 1 in replies, so "default 1" sits at position 0 of the list.
  // These sprites have no texture.
  CustomImageTest() {
    for (int i = 1; i <= 3; ++i) {
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->name = "default " + std::to_string(i);
      receiver->customizeImgArr.push_back(sprite);
    }
  }

  // Requests an image; `into` gets the answer's sprite name, "none" for a null sprite.
  void Request(int index, std::vector<std::string>& into) {
    ClientIdeSystem::Control(
        "CustomizeImg", index, ImageCallback([&into](engine::SpriteRef s) {
          into.push_back(s ? s->name + " " + std::to_string(s->texture ? s->texture->width : 0) : "none");
        }));
  }

  static std::string Reply(int index, const std::vector<uint8_t>& picture) {
    return std::to_string(index) + "_Vmr_" + engine::EncodeBase64(picture);
  }
};

TEST_F(CustomImageTest, RepliesAnswerTheOldestRequestWhateverItsIndex) {
  std::vector<std::string> answers;
  Request(1, answers);
  Request(3, answers);
  // Carries index 3 but answers the request for 1, because the queue order decides. The index
  // matters only for picking a default image, as in the next reply.
  Send("callImgArr", Reply(3, picturefixture::Png(5, 4)));
  Send("callImgArr", "2_Vmr_");
  EXPECT_EQ(answers, (std::vector<std::string>{"custom image 5", "default 2 0"}));
  EXPECT_TRUE(log.Contains("没有自定义图片使用默认参数"));
  EXPECT_TRUE(receiver->ActionIMG.empty());
}

TEST_F(CustomImageTest, ADecodedPictureCoversItsWholeTextureAroundTheCentre) {
  const auto sprite = ClientIdeMessage::ConvertFromBase64(engine::EncodeBase64(picturefixture::Png(6, 3)));
  // Two checks are needed: the result itself may be missing, and the sprite it holds may be null.
  ASSERT_TRUE(sprite && *sprite);
  EXPECT_EQ((*sprite)->rect, (engine::Rect{0, 0, 6, 3}));
  EXPECT_EQ((*sprite)->pivot, engine::Vec2(0.5f, 0.5f));
}

TEST_F(CustomImageTest, UnreadableRepliesLeaveTheRequestPending) {
  std::vector<std::string> answers;
  Request(1, answers);
  const std::string cases[] = {
      "1",                  // no separator
      "1_Vmr",              // not the separator
      "x_Vmr_",             // index that is no number
      "99999999999_Vmr_",   // index beyond int32
      "1_Vmr_not base64!",  // image text that is not Base64
      "0_Vmr_",             // default index below 1
      "4_Vmr_",             // default index past the list
      "-1_Vmr_",
  };
  for (const std::string& reply : cases) {
    host.Inject("callImgArr", reply);
  }
  Frames(1);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(receiver->ActionIMG.size(), 1u);
  Send("callImgArr", " 1 _Vmr_");
  EXPECT_EQ(answers, (std::vector<std::string>{"default 1 0"}));
}

TEST_F(CustomImageTest, Base64ThatIsNoAcceptablePictureAnswersWithNoImage) {
  std::vector<std::string> answers;
  // Three requests are needed because a null sprite is also an answer and uses one up.
  Request(1, answers);
  Request(1, answers);
  Request(1, answers);
  Send("callImgArr", "1_Vmr_" + engine::EncodeBase64(std::vector<uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g'}));
  Send("callImgArr", Reply(1, picturefixture::PngClaiming(10000, 10000)));
  // Text after a second separator is cut off before decoding; otherwise it would spoil the Base64.
  Send("callImgArr", Reply(1, picturefixture::Jpeg(4, 4)) + "_Vmr_ignored third piece");
  EXPECT_EQ(answers, (std::vector<std::string>{"none", "none", "custom image 4"}));
  EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(CustomImageTest, AReplyWithNoRequestIsDropped) {
  Send("callImgArr", "1_Vmr_");
  std::vector<std::string> answers;
  Request(1, answers);
  EXPECT_TRUE(answers.empty()) << "a reply is not kept for a later request";
}

}  // namespace
