// The gallery's pictures of every screen and panel, in both languages and
// both phone shapes: each is reached, its panels are at rest, nothing is
// drawn past the screen's edges and every character has a glyph in the
// bundled font. The README's pictures are rendered again and compared with
// the files in docs/screenshots, so they cannot go stale unnoticed.
//
// Under the sanitizers rendering whole frames is the costly part, so every
// screen's draw list is checked (cheap), its sliced images are drawn alone
// for the corner check, and only the README's six pictures are rendered
// whole.
#include "app/gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/image/picture.h"
#include "engine/render/png_writer.h"
#include "engine/runtime/log.h"
#include "engine/runtime/resources.h"
#include "engine/ui/picture.h"
#include "tests/support/interface_checks.h"
#include "tests/support/offscreen_gl.h"

namespace {

using engine::Vec2;
using engine::ui::DrawList;
using engine::ui::DrawQuad;
using engine::ui::DrawText;
using testsupport::DrawnOutsideScreen;
using testsupport::MissingGlyphs;
using testsupport::StretchedCorners;

std::string Lines(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += "\n  " + fault;
  return text;
}

const engine::Font& BundledFont() {
  static const std::shared_ptr<engine::Font> font = engine::Font::Default();
  return *font;
}

// The checks themselves, on frames made to fail them.
TEST(InterfaceChecks, FindQuadsAndGlyphsPastTheEdgesAndCharactersTheFontLacks) {
  ASSERT_TRUE(engine::Font::Default()) << "the bundled font loads";
  DrawList list;
  list.canvasSize = {540.0f, 960.0f};
  list.scaleFactor = 2.0f;
  const auto quad = [](Vec2 min, Vec2 max) {
    DrawQuad q;
    q.rect = q.visibleRect = {min, max};
    return q;
  };
  const auto text = [](std::string words, Vec2 min, Vec2 max, engine::ui::TextAlign align) {
    return DrawText{{min, max}, std::move(words), 40.0f, align, {1, 1, 1, 1}};
  };
  list.items = {quad({0, 0}, {540, 960}), text("OK 好", {200, 400}, {340, 460}, engine::ui::TextAlign::MiddleCenter)};
  EXPECT_EQ(DrawnOutsideScreen(list, BundledFont()), std::vector<std::string>{}) << "a sound frame";
  EXPECT_EQ(MissingGlyphs(list, BundledFont()), std::vector<std::string>{});

  list.items = {
      quad({-10, 0}, {100, 100}),
      // Fits as a rectangle; its words run past the right edge.
      text("A label far too long for its place", {400, 400}, {530, 460}, engine::ui::TextAlign::UpperLeft),
      // Wholly left of the screen.
      text("GONE", {-300, 10}, {-100, 60}, engine::ui::TextAlign::LowerCenter),
  };
  EXPECT_EQ(DrawnOutsideScreen(list, BundledFont()).size(), 3u) << Lines(DrawnOutsideScreen(list, BundledFont()));
  list.items.push_back(quad({0, 900}, {540, 961}));
  EXPECT_EQ(DrawnOutsideScreen(list, BundledFont()).size(), 4u) << "one unit past the top";

  list.items = {text("OK\n☃ 龘", {0, 0}, {540, 100}, engine::ui::TextAlign::UpperLeft)};
  EXPECT_EQ(MissingGlyphs(list, BundledFont()).size(), 2u) << Lines(MissingGlyphs(list, BundledFont()));
}

// Draws sliced images as Simple ones, stretched whole over their rectangle:
// the artefact the corner check is there to find.
class StretchingRenderer final : public engine::Renderer {
 public:
  explicit StretchingRenderer(engine::Renderer& inner) : m_inner(inner) {}
  void Render(const engine::Camera& camera) override { m_inner.Render(camera); }
  void RenderInterface(const DrawList& list) override {
    DrawList stretched = list;
    for (auto& item : stretched.items)
      if (auto* quad = std::get_if<DrawQuad>(&item)) quad->imageType = engine::ui::ImageType::Simple;
    m_inner.RenderInterface(stretched);
  }
  engine::Picture ReadPixels() override { return m_inner.ReadPixels(); }
  int Width() const override { return m_inner.Width(); }
  int Height() const override { return m_inner.Height(); }
  void Resize(int width, int height) override { m_inner.Resize(width, height); }

 private:
  engine::Renderer& m_inner;
};

// A GL renderer for the suites that draw: one per suite, kept to the end of
// the process (see offscreen_gl.h).
class DrawingTest {
 protected:
  static engine::GlRenderer* Gl() {
    static const testsupport::OffscreenGl gl = testsupport::OpenOffscreenGl(1080, 1920);
    return gl.renderer;
  }
};

class SlicedCornerCheck : public ::testing::Test, protected DrawingTest {
 protected:
  void SetUp() override {
    engine::LogSetStderr(false);
    if (!Gl()) GTEST_SKIP() << "no GL context could be made (no video driver or no GL ES 3 / GL 3.3)";
    engine::Resources::AddSearchPath(SPINDROP_TEST_ASSETS_DIR);
    Gl()->Resize(1080, 1920);
  }
  void TearDown() override {
    engine::Resources::ResetSearchPaths();
    engine::LogSetStderr(true);
  }
};

TEST_F(SlicedCornerCheck, PassesTheRenderersCornersAndFindsStretchedOnes) {
  DrawList list;
  list.canvasSize = {1080.0f, 1920.0f};
  DrawQuad card;
  card.rect = card.visibleRect = {{20.0f, 20.0f}, {440.0f, 160.0f}};
  card.color = {0.2f, 0.6f, 1.0f, 0.8f};  // the check draws it untinted
  card.picture = engine::ui::Pictures::FromPath("Test/UI/SliceCorners");
  card.imageType = engine::ui::ImageType::Sliced;
  list.items = {card};
  EXPECT_EQ(StretchedCorners(list, *Gl()), std::vector<std::string>{});

  StretchingRenderer stretching(*Gl());
  EXPECT_EQ(StretchedCorners(list, stretching).size(), 4u) << Lines(StretchedCorners(list, stretching));

  list.scaleFactor = 0.5f;
  EXPECT_EQ(StretchedCorners(list, stretching), std::vector<std::string>{}) << "only scale 1 is pixel-exact";
}

class GalleryScreenTest : public ::testing::TestWithParam<std::string>, protected DrawingTest {
 protected:
  void SetUp() override { engine::LogSetStderr(false); }
  void TearDown() override { engine::LogSetStderr(true); }
};

TEST_P(GalleryScreenTest, ReachedAtRestWithinTheScreenWithEveryGlyphAndExactCorners) {
  const GalleryScreen* screen = FindGalleryScreen(GetParam());
  ASSERT_NE(screen, nullptr);
  for (const GalleryLanguage& language : GalleryLanguages()) {
    for (const GalleryShape& shape : GalleryShapes()) {
      const GalleryShot shot{screen, language, shape};
      SCOPED_TRACE(shot.FileName());
      const ShotResult result = TakeShot(shot, nullptr);
      ASSERT_TRUE(result.ok) << result.problem;
      ASSERT_FALSE(result.interface.empty()) << "the screen has a canvas";
      if (Gl()) Gl()->Resize(shape.width, shape.height);
      size_t items = 0;
      for (const DrawList& list : result.interface) {
        items += list.items.size();
        // The rain's bags fall in from above the screen and out past its edges.
        if (GetParam() != "rain") {
          EXPECT_EQ(DrawnOutsideScreen(list, BundledFont()), std::vector<std::string>{});
        }
        EXPECT_EQ(MissingGlyphs(list, BundledFont()), std::vector<std::string>{});
        if (Gl()) {
          EXPECT_EQ(StretchedCorners(list, *Gl()), std::vector<std::string>{});
        }
      }
      EXPECT_GT(items, 0u) << "the screen draws something";
    }
  }
}

// The death is pictured inside its moment: the level still in play under
// its in-game panel, the lost panel (with how far the run got) yet to come.
TEST(GalleryDeathTest, IsPicturedBeforeTheLostPanel) {
  engine::LogSetStderr(false);
  const GalleryShot shot{FindGalleryScreen("death"), GalleryLanguages().back(), GalleryShapes().front()};
  ASSERT_NE(shot.screen, nullptr);
  ASSERT_EQ(shot.language.name, "en");
  const ShotResult result = TakeShot(shot, nullptr);
  engine::LogSetStderr(true);
  ASSERT_TRUE(result.ok) << result.problem;
  std::vector<std::string> texts;
  for (const DrawList& list : result.interface)
    for (const auto& item : list.items)
      if (const auto* text = std::get_if<DrawText>(&item)) texts.push_back(text->text);
  EXPECT_NE(std::ranges::find_if(texts, [](const std::string& t) { return t.starts_with("LEVEL"); }), texts.end())
      << "the in-game panel" << Lines(texts);
  EXPECT_EQ(std::ranges::find_if(texts, [](const std::string& t) { return t.ends_with("% COMPLETE"); }), texts.end())
      << "no lost panel yet" << Lines(texts);
}

std::vector<std::string> ScreenNames() {
  std::vector<std::string> names;
  for (const GalleryScreen& screen : GalleryScreens()) names.push_back(screen.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Every, GalleryScreenTest, ::testing::ValuesIn(ScreenNames()),
                         [](const ::testing::TestParamInfo<std::string>& paramInfo) { return paramInfo.param; });

// The README's pictures as the gallery renders them today against the
// checked-in files. Mesa's software rasteriser gives the same pixels for the
// same frame on the same Debian release, but its shaders are compiled for
// the CPU at hand: on a machine with other vector units its blending and
// texture filtering may round a level or two differently, and a few pixels
// on triangle edges may fall the other way. A stale picture differs far
// more: a moved button, another colour or one changed word changes
// hundreds of pixels by much more than two levels.
constexpr int kChannelSlack = 2;             // levels of 255 any pixel may differ by
constexpr double kStrayPixelShare = 0.0002;  // share of pixels (about 100 of 540 x 960) allowed more

struct PictureDifference {
  int worstChannel = 0;
  size_t pixelsPastSlack = 0;
};

PictureDifference Compare(const engine::Picture& a, const engine::Picture& b) {
  PictureDifference difference;
  for (size_t pixel = 0; pixel * 4 < a.rgba.size(); ++pixel) {
    int worst = 0;
    for (size_t channel = 0; channel < 4; ++channel)
      worst = std::max(worst, std::abs(int{a.rgba[pixel * 4 + channel]} - int{b.rgba[pixel * 4 + channel]}));
    difference.worstChannel = std::max(difference.worstChannel, worst);
    if (worst > kChannelSlack) ++difference.pixelsPastSlack;
  }
  return difference;
}

class ReadmePictures : public ::testing::Test, protected DrawingTest {
 protected:
  void SetUp() override {
    engine::LogSetStderr(false);
    if (!Gl()) GTEST_SKIP() << "no GL context could be made (no video driver or no GL ES 3 / GL 3.3)";
  }
  void TearDown() override { engine::LogSetStderr(true); }
};

TEST_F(ReadmePictures, MatchTheGalleryRenderedNow) {
  const std::filesystem::path folder = std::filesystem::path(SPINDROP_ASSETS_DIR).parent_path() / "docs/screenshots";
  for (const GalleryShot& shot : ReadmeShots()) {
    SCOPED_TRACE(shot.FileName());
    const engine::PictureResult kept = engine::LoadPictureFile((folder / shot.FileName()).string());
    ASSERT_EQ(kept.status, engine::PictureStatus::Decoded) << "docs/screenshots holds it";
    const ShotResult result = TakeShot(shot, Gl());
    ASSERT_TRUE(result.ok) << result.problem;
    const engine::Picture now = Gl()->ReadPixels();
    ASSERT_EQ(now.width, kept.picture->width);
    ASSERT_EQ(now.height, kept.picture->height);

    const PictureDifference difference = Compare(now, *kept.picture);
    const auto allowed = static_cast<size_t>(kStrayPixelShare * now.width * now.height);
    const std::string fresh = (std::filesystem::temp_directory_path() / shot.FileName()).string();
    if (difference.pixelsPastSlack > allowed) engine::WritePng(now, fresh);
    EXPECT_LE(difference.pixelsPastSlack, allowed)
        << "the picture is stale (worst channel " << difference.worstChannel << "): today's frame is in " << fresh
        << "; if the change is meant, run bash tools/gallery.sh --readme";
  }
}

}  // namespace
