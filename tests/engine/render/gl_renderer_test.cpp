#include "engine/render/gl_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/input/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_field.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_writer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/draw_list.h"
#include "tests/support/offscreen_gl.h"
#include "tests/support/runtime_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;

constexpr int kFrameWidth = 180;
constexpr int kFrameHeight = 320;
const Color kTop{1.0f, 0.85f, 0.7f, 1.0f};
const Color kBottom{0.45f, 0.65f, 1.0f, 1.0f};
const Color kBall{0.2f, 0.8f, 0.3f, 1.0f};
const Color kBox{0.9f, 0.1f, 0.1f, 1.0f};

// One hidden window and renderer for the whole run: making a GL context
// costs tens of milliseconds on the software rasteriser.
class RenderGl : public testsupport::RuntimeTest {
 protected:
  static void SetUpTestSuite() {
    const testsupport::OffscreenGl gl = testsupport::OpenOffscreenGl(kFrameWidth, kFrameHeight);
    s_window = gl.window;
    s_renderer = gl.renderer;
  }
  // The window and renderer are kept until the process ends: closing the
  // context unloads Mesa's driver, whose leftover allocations the leak
  // checker would then report as leaks of an unknown module.

  void SetUp() override {
    if (!s_renderer) GTEST_SKIP() << "no GL context could be made (no video driver or no GL ES 3 / GL 3.3)";
    engine::Screen::SetSize(kFrameWidth, kFrameHeight);
    engine::SceneObject* eye = engine::CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = 4.0f;
    auto sky = std::make_shared<engine::Material>(engine::ShaderKind::SkyGradient, Color{});
    sky->SetColor("_Top", kTop);
    sky->SetColor("_Bottom", kBottom);
    camera->skybox = sky;
  }

  // Each call makes its own material, so colours do not carry over between objects. The sphere and
  // box are one unit across, so scale 2.0 gives a ball 80 pixels wide.
  engine::MeshRenderer* AddMesh(const char* shape, const Vec3& at, float scale, Color color) {
    engine::SceneObject* o = engine::CreateObject(shape);
    o->GetTransform().SetPosition(at);
    o->GetTransform().SetLocalScale(Vec3(scale));
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::SharedPrimitive(shape);
    r->SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Lit, color));
    return r;
  }

  // Pixel at x, y counted from the top-left, as 0..1 channels.
  static Color PixelAt(const engine::Picture& p, int x, int y) {
    // Four bytes per pixel, row after row: at width 180, pixel (5, 1) starts at byte (180 + 5) * 4
    // = 740. x and y must lie inside the picture.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
    return {p.rgba[i] / 255.0f, p.rgba[i + 1] / 255.0f, p.rgba[i + 2] / 255.0f, p.rgba[i + 3] / 255.0f};
  }
  static void ExpectNear(const Color& actual, const Color& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
  }
  // Lit colour: the surface colour scaled by a light between 0.55 and 1.1.
  static void ExpectLitShadeOf(const Color& actual, const Color& surface, const char* what) {
    // Estimates the light from the channel sums, then checks that it scales all channels alike, so
    // a wrong hue fails even at a plausible brightness. For kBox, a pixel of (0.72, 0.08, 0.08)
    // gives 0.88 / 1.1 = 0.8. The surface must not be black, as its sum is the divisor.
    const float shade = (actual.r + actual.g + actual.b) / (surface.r + surface.g + surface.b);
    EXPECT_GT(shade, 0.55f) << what;
    EXPECT_LT(shade, 1.15f) << what;
    ExpectNear(actual, {surface.r * shade, surface.g * shade, surface.b * shade, 1}, 0.06f, what);
  }

  static std::string ScreenshotPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
  }

  static inline engine::Window* s_window = nullptr;
  static inline engine::GlRenderer* s_renderer = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(RenderGl, KnownSceneHasSkyBallAndBoxWhereExpected) {
  AddMesh("Sphere", {0, 0, 0}, 2.0f, kBall);
  AddMesh("Box", {1.25f, -2.5f, 0}, 0.8f, kBox);
  Frames(1);
  s_renderer->Render(*camera);
  const engine::Picture frame = s_renderer->ReadPixels();
  ASSERT_EQ(frame.width, kFrameWidth);
  ASSERT_EQ(frame.height, kFrameHeight);
  EXPECT_TRUE(engine::WritePng(frame, ScreenshotPath("render_known_scene.png")));

  ExpectNear(PixelAt(frame, 5, 0), kTop, 0.02f, "sky top row");
  ExpectNear(PixelAt(frame, 5, kFrameHeight - 1), kBottom, 0.02f, "sky bottom row");
  const Color middle{(kTop.r + kBottom.r) / 2, (kTop.g + kBottom.g) / 2, (kTop.b + kBottom.b) / 2, 1};
  ExpectNear(PixelAt(frame, 5, kFrameHeight / 2), middle, 0.03f, "sky is a gradient");
  ExpectLitShadeOf(PixelAt(frame, kFrameWidth / 2, kFrameHeight / 2), kBall, "ball at the centre");
  // The box centre: 1.25 right of the centre (of 2.25) and 2.5 below it (of 4).
  const int boxX = static_cast<int>(kFrameWidth * (0.5f + 1.25f / 4.5f));
  const int boxY = static_cast<int>(kFrameHeight * (0.5f + 2.5f / 8.0f));
  ExpectLitShadeOf(PixelAt(frame, boxX, boxY), kBox, "red box");
  EXPECT_EQ(PixelAt(frame, kFrameWidth / 2, kFrameHeight / 2).a, 1.0f) << "frames read back opaque";
}

TEST_F(RenderGl, HiddenRendererLeavesTheSkyShowing) {
  engine::MeshRenderer* ball = AddMesh("Sphere", {0, 0, 0}, 2.0f, kBall);
  ball->SetEnabled(false);
  Frames(1);
  s_renderer->Render(*camera);
  const Color centre = PixelAt(s_renderer->ReadPixels(), kFrameWidth / 2, kFrameHeight / 2);
  EXPECT_GT(centre.b, centre.g) << "sky, not the green ball";
}

TEST_F(RenderGl, WithoutSkyboxTheCameraClearsToItsColour) {
  camera->skybox = nullptr;
  camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  s_renderer->Render(*camera);
  ExpectNear(PixelAt(s_renderer->ReadPixels(), 3, 3), {0.1f, 0.2f, 0.3f, 1}, 0.01f, "clear colour");
}

TEST_F(RenderGl, SplatBlendsOverTheBallAndIsRound) {
  AddMesh("Sphere", {0, 0, 0}, 4.0f, {1, 1, 1, 1});
  engine::SceneObject* splat = engine::CreateObject("Splat");
  splat->GetTransform().SetPosition({0, 0, -2.5f});
  auto* sprite = splat->AddComponent<engine::SpriteRenderer>();
  sprite->color = {1, 0, 0, 0.5f};
  sprite->size = {2, 2};
  Frames(1);
  s_renderer->Render(*camera);
  const engine::Picture frame = s_renderer->ReadPixels();
  const Color centre = PixelAt(frame, kFrameWidth / 2, kFrameHeight / 2);
  EXPECT_GT(centre.r, 0.6f);
  EXPECT_NEAR(centre.g, centre.b, 0.05f);
  EXPECT_LT(centre.g, centre.r - 0.25f) << "half-transparent red over white";
  // The splat's square corner lies outside its disc: the ball shows through untinted.
  const int cornerX = kFrameWidth / 2 + static_cast<int>(0.95f / 4.5f * kFrameWidth);
  const int cornerY = kFrameHeight / 2 - static_cast<int>(0.95f / 8.0f * kFrameHeight);
  const Color corner = PixelAt(frame, cornerX, cornerY);
  EXPECT_NEAR(corner.r, corner.g, 0.05f) << "no tint outside the disc";
}

// A spot painted on a sphere of the ball's resolution, facing the camera and
// drawn large, over a band that covers the whole sphere: the spot shows over
// the band, and its outline is a circle, not the steps of the cells it
// crosses. Along 72 rays from its centre the edge (where the brightness is
// half way between spot and band, read between pixels) lies at one distance
// to within a pixel; cells 7.5 degrees wide step it by several.
TEST_F(RenderGl, APaintedSpotIsARoundSmoothDiscOverTheBandUnderIt) {
  engine::SpherePaint paint;
  paint.bands = {{-0.5f, 0.5f, Vec3(1, 0, 0)}};
  paint.spots = {{Vec3(0, 0, -1), 30.0f, Vec3(0, 0, 1)}};  // towards the camera
  engine::SceneObject* ball = engine::CreateObject("Painted");
  ball->GetTransform().SetLocalScale(Vec3(4.0f));  // radius 2: 80 pixels
  auto* r = ball->AddComponent<engine::MeshRenderer>();
  r->mesh = std::make_shared<const engine::Mesh>(engine::BuildPaintedSphere(paint, 32, 48));
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit, Color{1, 0, 0, 1});
  material->SetColor("_Accent1", {1, 1, 1, 1});
  material->SetColor("_Accent3", {0.1f, 0.1f, 0.2f, 1});
  r->SetSharedMaterial(material);
  Frames(1);
  s_renderer->Render(*camera);
  const engine::Picture frame = s_renderer->ReadPixels();
  EXPECT_TRUE(engine::WritePng(frame, ScreenshotPath("render_painted_spot.png")));
  ExpectNear(PixelAt(frame, kFrameWidth / 2, kFrameHeight / 2), {0.1f, 0.1f, 0.2f, 1}, 0.02f, "the spot");
  ExpectNear(PixelAt(frame, kFrameWidth / 2 + 60, kFrameHeight / 2), {1, 1, 1, 1}, 0.02f, "the band, not the main red");

  // Brightness between pixel centres, blended from the four around.
  const auto brightness = [&](float x, float y) {
    const auto at = [&](int px, int py) {
      const Color c = PixelAt(frame, px, py);
      return c.r + c.g + c.b;
    };
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    const float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
  };
  const float cx = kFrameWidth / 2.0f, cy = kFrameHeight / 2.0f;
  const float inside = brightness(cx, cy), outside = 3.0f, half = (inside + outside) / 2.0f;
  float nearest = 1e9f, farthest = 0.0f;
  for (int ray = 0; ray < 72; ++ray) {
    const float a = glm::radians(5.0f * static_cast<float>(ray));
    // Step out a twentieth of a pixel at a time to where the ray passes half brightness.
    float edge = 0.0f;
    for (float d = 30.0f; d < 50.0f && edge == 0.0f; d += 0.05f)
      if (brightness(cx + d * std::cos(a), cy + d * std::sin(a)) >= half) edge = d;
    ASSERT_GT(edge, 0.0f) << "ray " << ray << " leaves the spot";
    nearest = std::min(nearest, edge);
    farthest = std::max(farthest, edge);
  }
  // 2 sin 30 degrees = 1 unit: 40 pixels.
  EXPECT_NEAR((nearest + farthest) / 2.0f, 40.0f, 1.5f);
  EXPECT_LE(farthest - nearest, 1.0f) << "the outline steps";
}

TEST_F(RenderGl, InterfaceDrawsOnTopWithChineseAndLatinText) {
  AddMesh("Sphere", {0, 0, 0}, 2.0f, kBall);
  engine::ui::DrawList ui;
  ui.scaleFactor = 0.25f;  // a 720 x 1280 canvas on the 180 x 320 target
  engine::ui::DrawQuad panel;
  panel.rect = panel.visibleRect = {{40, 900}, {680, 1200}};
  panel.color = {1, 1, 1, 0.9f};
  ui.items.push_back(panel);
  engine::ui::DrawText label;
  label.rect = {{40, 900}, {680, 1200}};
  label.text = "关卡12\nLEVEL12";
  label.fontSize = 100.0f;
  label.alignment = engine::ui::TextAlign::MiddleCenter;
  label.color = {0.1f, 0.1f, 0.2f, 1};
  ui.items.push_back(label);
  Frames(1);
  s_renderer->Render(*camera);
  s_renderer->RenderInterface(ui);
  const engine::Picture frame = s_renderer->ReadPixels();
  EXPECT_TRUE(engine::WritePng(frame, ScreenshotPath("render_interface_text.png")));

  // Inside the panel (canvas 40..680 x 900..1200, so pixels 10..170 x 20..95 from the top).
  ExpectNear(PixelAt(frame, 12, 22), {0.99f, 0.98f, 0.97f, 1}, 0.05f, "panel over the sky");
  int dark = 0;
  for (int y = 20; y < 95; ++y)
    for (int x = 10; x < 170; ++x) dark += PixelAt(frame, x, y).r < 0.4f ? 1 : 0;
  EXPECT_GT(dark, 150) << "the glyphs are drawn";
  ExpectLitShadeOf(PixelAt(frame, kFrameWidth / 2, kFrameHeight / 2), kBall, "scene below the interface is kept");
}

TEST_F(RenderGl, ResizeChangesTheReadBackSize) {
  s_renderer->Resize(90, 160);
  s_renderer->Render(*camera);
  const engine::Picture frame = s_renderer->ReadPixels();
  EXPECT_EQ(frame.width, 90);
  EXPECT_EQ(frame.height, 160);
  ExpectNear(PixelAt(frame, 2, 0), kTop, 0.03f, "sky top after resize");
  s_renderer->Resize(kFrameWidth, kFrameHeight);
}

}  // namespace
