// A turned interface image drawn by the GL renderer offscreen: a square
// turned an eighth is a diamond, reaching past the square's sides and
// leaving its corners empty.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "tests/support/offscreen_gl.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::Vec2;

class TurnedImagePixels : public uitest::UiTest {
 protected:
  static constexpr Vec2 kScreen{200.0f, 200.0f};

  TurnedImagePixels() : uitest::UiTest(kScreen) {}
  static void SetUpTestSuite() { s_turnedGl = testsupport::OpenOffscreenGl(200, 200); }

  void SetUp() override {
    if (!s_turnedGl.renderer) GTEST_SKIP() << "no GL context could be made (no video driver or no GL ES 3 / GL 3.3)";
    s_turnedGl.renderer->Resize(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    engine::SceneObject* eye = runtime.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
  }

  // The red channel of the frame at a canvas point (y up; the frame's rows count from the top).
  static int RedAt(const engine::Picture& frame, Vec2 canvasPoint) {
    const auto x = static_cast<size_t>(canvasPoint.x), y = static_cast<size_t>(kScreen.y - 1.0f - canvasPoint.y);
    return frame.rgba[(y * static_cast<size_t>(frame.width) + x) * 4];
  }

  static inline testsupport::OffscreenGl s_turnedGl;
  engine::Camera* camera = nullptr;
};

TEST_F(TurnedImagePixels, ASquareTurnedAnEighthIsDrawnAsADiamond) {
  auto* square = Element("Square", {.size = {100.0f, 100.0f}});  // centred at (100, 100)
  square->Owner().AddComponent<engine::ui::Image>()->color = {1.0f, 1.0f, 1.0f, 1.0f};
  square->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
  Frames(1);
  s_turnedGl.renderer->Render(*camera);
  s_turnedGl.renderer->RenderInterface(engine::ui::CollectDrawList(*canvas));
  const engine::Picture frame = s_turnedGl.renderer->ReadPixels();
  ASSERT_EQ(frame.width, 200);

  EXPECT_EQ(RedAt(frame, {100, 100}), 255) << "the middle";
  // The diamond's tips are 70.7 units from the middle, the square's sides 50.
  for (const Vec2 pastSide : {Vec2(100, 162), Vec2(38, 100), Vec2(162, 100), Vec2(100, 38)})
    EXPECT_EQ(RedAt(frame, pastSide), 255) << "a tip past the square's side at " << pastSide.x << ", " << pastSide.y;
  for (const Vec2 corner : {Vec2(145, 145), Vec2(55, 145), Vec2(145, 55), Vec2(55, 55)})
    EXPECT_EQ(RedAt(frame, corner), 0) << "the square's corner at " << corner.x << ", " << corner.y;
}

}  // namespace
