// Sliced images drawn by the GL renderer offscreen on both phone shapes the
// panel templates are checked on: at the 1080-wide reference a canvas unit
// is a pixel, and every corner pixel of a sliced image is its source pixel,
// byte for byte, whatever the image's size.
#include <gtest/gtest.h>

#include "engine/image/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/runtime/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "tests/support/offscreen_gl.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::Vec2;

constexpr const char* kSprite = "Test/UI/SliceCorners";

class SlicedImagePixels : public uitest::UiTest, public ::testing::WithParamInterface<Vec2> {
 protected:
  static void SetUpTestSuite() { s_gl = testsupport::OpenOffscreenGl(1080, 1920); }
  // The window and renderer stay to the end of the process, as in the renderer's own tests.

  void SetUp() override {
    if (!s_gl.renderer) GTEST_SKIP() << "no GL context could be made (no video driver or no GL ES 3 / GL 3.3)";
    engine::Resources::AddSearchPath(SPINDROP_TEST_ASSETS_DIR);
    screen = GetParam();
    engine::ui::Screen::SetSize(screen);
    s_gl.renderer->Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    canvasObject->AddComponent<engine::ui::CanvasScaler>();  // 1080 x 1920 reference, matching the width
    engine::SceneObject* eye = runtime.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.2f, 0.3f, 0.4f, 1.0f};
  }

  engine::ui::Rect AddSliced(Vec2 lowerLeft, Vec2 size) {
    auto* rect = Element("Sliced", {{0, 0}, {0, 0}, {0, 0}, lowerLeft, size});
    auto* image = rect->Owner().AddComponent<engine::ui::Image>();
    image->SetSprite(kSprite);
    image->imageType = engine::ui::ImageType::Sliced;
    return {lowerLeft, lowerLeft + size};
  }

  engine::Picture Draw() {
    Frames(1);
    s_gl.renderer->Render(*camera);
    s_gl.renderer->RenderInterface(engine::ui::CollectDrawList(*canvas));
    return s_gl.renderer->ReadPixels();
  }

  static inline testsupport::OffscreenGl s_gl;
  Vec2 screen{0.0f};
  engine::Camera* camera = nullptr;
};

TEST_P(SlicedImagePixels, CornerPixelsAreTheSourcePixelsAtEverySize) {
  const engine::SpriteRef sprite = engine::LoadSprite(kSprite);
  ASSERT_NE(sprite, nullptr);
  const engine::Picture& source = *sprite->texture;
  const engine::SliceBorders b = sprite->borders;
  ASSERT_TRUE(b.Any()) << "the test sprite's sidecar is missing";
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);

  // The picture's own size, exactly its borders, a small panel, a pill-shaped
  // button, a square button and a message card: at whole canvas units.
  const Vec2 sizes[] = {{16, 12}, {8, 6}, {40, 30}, {420, 140}, {120, 120}, {1040, 620}};
  std::vector<engine::ui::Rect> rects;
  float top = screen.y - 40.0f;
  for (Vec2 size : sizes) {
    rects.push_back(AddSliced({20.0f, top - size.y}, size));
    top -= size.y + 30.0f;
  }
  const engine::Picture frame = Draw();
  ASSERT_EQ(frame.width, static_cast<int>(screen.x));
  ASSERT_EQ(frame.height, static_cast<int>(screen.y));

  const auto byteAt = [](const engine::Picture& p, int x, int y, int channel) {
    return static_cast<int>(
        p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4 +
               static_cast<size_t>(channel)]);
  };
  for (const engine::ui::Rect& r : rects) {
    SCOPED_TRACE("image " + std::to_string(static_cast<int>(r.Size().x)) + " x " +
                 std::to_string(static_cast<int>(r.Size().y)));
    int mismatches = 0;
    for (int sy = 0; sy < source.height; ++sy) {
      const bool topRow = sy < b.top;
      if (!topRow && sy < source.height - b.bottom) continue;
      // Frame rows count from the top; the canvas's y from the bottom.
      const int fy = topRow ? static_cast<int>(screen.y - r.max.y) + sy
                            : static_cast<int>(screen.y - r.min.y) - (source.height - sy);
      for (int sx = 0; sx < source.width; ++sx) {
        const bool leftColumn = sx < b.left;
        if (!leftColumn && sx < source.width - b.right) continue;
        const int fx = leftColumn ? static_cast<int>(r.min.x) + sx : static_cast<int>(r.max.x) - (source.width - sx);
        for (int channel = 0; channel < 4; ++channel)
          if (byteAt(frame, fx, fy, channel) != byteAt(source, sx, sy, channel) && mismatches++ < 4)
            ADD_FAILURE() << "source pixel (" << sx << ", " << sy << ") channel " << channel << ": drawn "
                          << byteAt(frame, fx, fy, channel) << ", source " << byteAt(source, sx, sy, channel);
      }
    }
    EXPECT_EQ(mismatches, 0);
    if (r.Size().x > 40.0f) {
      const int cx = static_cast<int>(r.Center().x), cy = static_cast<int>(screen.y - r.Center().y);
      EXPECT_EQ(byteAt(frame, cx, cy, 2), 255) << "the middle stretches the picture's middle";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, SlicedImagePixels,
                         ::testing::Values(Vec2(1080.0f, 1920.0f), Vec2(1080.0f, 2400.0f)));

}  // namespace
