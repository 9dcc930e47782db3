// Slice borders read from a sprite's sidecar, and sidecars that cannot be used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/image/sprite.h"
#include "engine/render/png_writer.h"
#include "engine/runtime/log.h"
#include "engine/runtime/resources.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::SliceBorders;

// A 16 x 12 picture at resource path "Card" in a folder of its own, with the sidecar text given.
class SpriteSidecarTest : public ::testing::Test {
 protected:
  // Each test starts with the picture and no sidecar, so one that needs borders writes its own
  // before loading. The folder joins the search paths so that "Card" resolves to Card.png in it.
  SpriteSidecarTest() {
    engine::LogSetStderr(false);
    engine::Picture picture;
    picture.width = 16;
    picture.height = 12;
    // Four bytes per pixel, 16 * 12 * 4 = 768, all 255: opaque white.
    picture.rgba.assign(16 * 12 * 4, 255);
    EXPECT_TRUE(engine::WritePng(picture, folder.File("Card.png")));
    engine::Resources::AddSearchPath(folder.Path());
  }
  // This body runs before the members are destroyed, so the search path is dropped while the
  // folder still exists.
  ~SpriteSidecarTest() override {
    engine::Resources::ResetSearchPaths();
    engine::LogSetStderr(true);
  }

  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next load. Opening it truncates, which replaces an earlier sidecar.
  void WriteSidecar(const std::string& text) { std::ofstream(folder.File("Card.slice.json")) << text; }

  engine::testing::TempFolder folder;
  engine::LogCapture log;
};

TEST_F(SpriteSidecarTest, BordersComeFromTheSidecarAndNoneWithout) {
  engine::SpriteRef plain = engine::LoadSprite("Card");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->borders, SliceBorders{});
  EXPECT_TRUE(log.Lines().empty()) << "a picture without a sidecar is not a problem";
  plain.reset();  // a sprite still held is shared, not read again

  WriteSidecar(R"({"left": 5, "right": 3, "top": 4, "bottom": 2})");
  // The sprite returned here is a temporary and is let go at the end of the statement. That is why
  // the next load reads the new sidecar without a reset.
  EXPECT_EQ(engine::LoadSprite("Card")->borders, (SliceBorders{5, 3, 4, 2}));
  // 8 + 8 = 16 and 12 + 0 = 12 match the picture size exactly, the largest sums that are accepted.
  WriteSidecar(R"({"left": 8, "right": 8, "top": 12})");
  EXPECT_EQ(engine::LoadSprite("Card")->borders, (SliceBorders{8, 8, 12, 0}))
      << "sides left out are 0; borders may fill the whole picture";
}

TEST_F(SpriteSidecarTest, ASpriteStillHeldIsSharedAndOneLetGoIsReadAgain) {
  engine::SpriteRef first = engine::LoadSprite("Card");
  ASSERT_NE(first, nullptr);
  WriteSidecar(R"({"left": 5})");
  // Comparing the two references compares pointers, so this asks for the same object and not for
  // equal contents. The sidecar written above therefore has no effect yet.
  EXPECT_EQ(engine::LoadSprite("Card"), first) << "the same file while it is held: one decoded copy";
  first.reset();
  EXPECT_EQ(engine::LoadSprite("Card")->borders, (SliceBorders{5, 0, 0, 0})) << "let go: read afresh";
}

// One bad side discards the whole sidecar, and the picture loads with no borders. The last two
// cases are just over the limit: 10 + 7 = 17 against a width of 16, and 6 + 7 = 13 against a
// height of 12.
TEST_F(SpriteSidecarTest, ABrokenSidecarIsLoggedWithItsPathAndIgnored) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"{\"left\": 4", "not valid JSON"},
      {"[4, 4, 4, 4]", "not a JSON object"},
      {R"({"left": -1})", "\"left\""},
      {R"({"top": 2.5})", "\"top\""},
      {R"({"right": "4"})", "\"right\""},
      {R"({"left": 10, "right": 7})", "wider than the picture"},
      {R"({"top": 6, "bottom": 7})", "taller than the picture"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Cleared for each case, so a reason logged for an earlier sidecar cannot satisfy this one.
    // The sprite is local to the loop body for a like reason: held longer, it would be shared and
    // the next sidecar never read.
    log.Clear();
    WriteSidecar(c.text);
    engine::SpriteRef sprite = engine::LoadSprite("Card");
    ASSERT_NE(sprite, nullptr) << "the picture itself still loads";
    EXPECT_EQ(sprite->borders, SliceBorders{});
    EXPECT_TRUE(log.Contains(folder.File("Card.slice.json"))) << "the line names the sidecar";
    EXPECT_TRUE(log.Contains(c.reason));
  }
}

// The borders shipped with the game's pictures load as written: a broken
// sidecar is only a warning at run time, and its image would quietly be
// drawn stretched.
TEST(ShippedSliceSidecars, EveryOneLoadsWithBorders) {
  engine::LogCapture log;
  engine::LogSetStderr(false);
  int sidecars = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SPINDROP_ASSETS_DIR)) {
    const std::string file = entry.path().string();
    const std::string suffix = ".slice.json";
    // The length test comes first because the subtraction in compare is unsigned and would wrap
    // for a path shorter than the suffix.
    if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    ++sidecars;
    const std::string resourcePath = std::filesystem::relative(file, SPINDROP_ASSETS_DIR).string();
    SCOPED_TRACE(resourcePath);
    // The resource path is the file's path relative to the assets folder without the suffix:
    // "Cards/Blue.slice.json" would load "Cards/Blue". No search path is added here, so the
    // default ones have to reach that folder.
    engine::SpriteRef sprite = engine::LoadSprite(resourcePath.substr(0, resourcePath.size() - suffix.size()));
    ASSERT_NE(sprite, nullptr) << "a sidecar without its picture";
    EXPECT_TRUE(sprite->borders.Any());
  }
  // Without this, a folder with no sidecars would pass, since the loop would check nothing.
  EXPECT_GT(sidecars, 0);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty log.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
  engine::LogSetStderr(true);
}

}  // namespace
