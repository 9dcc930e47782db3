// A known game frame drawn by the GL renderer offscreen: level 21 on a fixed
// seed, 30 frames in. The pixels that matter are checked against where they
// come from: the sky tint's HSV rule, the ball's skin and the glass of the
// danger pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/game_session.h"
#include "engine/input/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_writer.h"
#include "game/core/game_data.h"
#include "game/core/obstacle.h"
#include "game/scenes/game_scene.h"
#include "tests/support/level_fixture.h"
#include "tests/support/offscreen_gl.h"

namespace {

using engine::Color;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

struct Hsv {
  float hue = 0, saturation = 0, value = 0;
};

Hsv ToHsv(const Color& c) {
  const float high = std::max({c.r, c.g, c.b});
  const float low = std::min({c.r, c.g, c.b});
  const float range = high - low;
  Hsv out{0.0f, high > 0.0f ? range / high : 0.0f, high};
  if (range <= 0.0f) return out;
  float h = high == c.r ? (c.g - c.b) / range : high == c.g ? 2.0f + (c.b - c.r) / range : 4.0f + (c.r - c.g) / range;
  out.hue = std::fmod(h / 6.0f + 1.0f, 1.0f);
  return out;
}

// Distance between two hues on the colour wheel (0..0.5).
float HueDistance(float a, float b) {
  const float d = std::fabs(a - b);
  return std::min(d, 1.0f - d);
}

class GameFramePixels : public testsupport::LevelTest {
 protected:
  static void SetUpTestSuite() {
    const testsupport::OffscreenGl gl = testsupport::OpenOffscreenGl(kWidth, kHeight);
    s_window = gl.window;
    s_renderer = gl.renderer;
  }
  // Kept to the end of the process, as in the renderer's own tests: closing
  // the context unloads Mesa, whose leftovers the leak checker then reports.

  void SetUp() override {
    if (!s_renderer) GTEST_SKIP() << "no GL context could be made (no video driver or no GL ES 3 / GL 3.3)";
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Random::Seed(2024);
    LoadLevel(21);
    Frames(30);
    camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
  }

  engine::Picture Draw() {
    s_renderer->Render(*camera);
    return s_renderer->ReadPixels();
  }

  static Color PixelAt(const engine::Picture& p, int x, int y) {  // y from the top
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
    return {p.rgba[i] / 255.0f, p.rgba[i + 1] / 255.0f, p.rgba[i + 2] / 255.0f, 1.0f};
  }
  // A directionally lit surface: its colour times one light factor.
  static bool IsLitShadeOf(const Color& actual, const Color& surface) {
    const float shade = (actual.r + actual.g + actual.b) / (surface.r + surface.g + surface.b);
    if (shade < 0.5f || shade > 1.2f) return false;
    return std::fabs(actual.r - surface.r * shade) < 0.06f && std::fabs(actual.g - surface.g * shade) < 0.06f &&
           std::fabs(actual.b - surface.b * shade) < 0.06f;
  }
  static int CountLitShadesOf(const engine::Picture& p, const Color& surface) {
    int count = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) count += IsLitShadeOf(PixelAt(p, x, y), surface) ? 1 : 0;
    return count;
  }
  static std::string Keep(const engine::Picture& p, const char* name) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    EXPECT_TRUE(engine::WritePng(p, path));
    return path;
  }

  static inline engine::Window* s_window = nullptr;
  static inline engine::GlRenderer* s_renderer = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(GameFramePixels, SkyTopAndBottomFollowTheTintRule) {
  const engine::Picture frame = Draw();
  Keep(frame, "game_frame_level21.png");
  // The left edge is clear of the tower at this zoom.
  const Hsv top = ToHsv(PixelAt(frame, 4, 0));
  const Hsv bottom = ToHsv(PixelAt(frame, 4, kHeight - 1));
  // The rule: one hue, full value, saturation 0.13 at the top and 0.34 at the bottom.
  EXPECT_NEAR(top.value, 1.0f, 0.02f);
  EXPECT_NEAR(bottom.value, 1.0f, 0.02f);
  EXPECT_NEAR(top.saturation, 0.13f, 0.02f);
  EXPECT_NEAR(bottom.saturation, 0.34f, 0.02f);
  EXPECT_LT(HueDistance(top.hue, bottom.hue), 0.03f) << "top " << top.hue << ", bottom " << bottom.hue;
  // And it is this level's tint, not the material file's default.
  const Color tintTop = camera->skybox->GetColor("_Top");
  EXPECT_LT(HueDistance(top.hue, ToHsv(tintTop).hue), 0.03f);
}

TEST_F(GameFramePixels, BallShowsItsSkinNearTheScreenCentre) {
  auto* ball = TheBall();
  ASSERT_NE(ball, nullptr);
  const engine::Vec3 at = camera->WorldToScreenPoint(ball->Owner().GetTransform().Position());
  EXPECT_NEAR(at.x, kWidth / 2.0f, kWidth * 0.1f) << "the ball bounces in the middle of the screen";
  EXPECT_NEAR(at.y, kHeight / 2.0f, kHeight * 0.2f);
  const Color skin = runtime.FindObjectOfType<GameScene>()->currentSkin->color;
  const engine::Picture frame = Draw();
  // Most of a small patch at the ball's centre: its gloss may light a few
  // of those pixels towards white.
  const int x = static_cast<int>(at.x);
  const int y = kHeight - 1 - static_cast<int>(at.y);
  int skinned = 0, patch = 0;
  for (int dy = -7; dy <= 7; ++dy)
    for (int dx = -7; dx <= 7; ++dx, ++patch) skinned += IsLitShadeOf(PixelAt(frame, x + dx, y + dy), skin) ? 1 : 0;
  EXPECT_GT(skinned, patch / 2) << "centre pixel " << PixelAt(frame, x, y).r << "," << PixelAt(frame, x, y).g << ","
                                << PixelAt(frame, x, y).b;
}

// Glass: what the danger pieces add to the frame is a cool grey-cyan (blue
// above green above red), far from the hue of the level's fruit.
TEST_F(GameFramePixels, DangerPiecesAreDrawnAsCoolGlass) {
  const auto obstacles = runtime.FindObjectsOfType<Velt::Core::Obstacle>();
  ASSERT_FALSE(obstacles.empty()) << "level 21 has danger pieces";
  // The tower turned so that the highest glass piece faces the camera, and
  // the camera lowered to look at it as it looks at the ball.
  const auto highest = std::ranges::max_element(obstacles, {}, [](auto* o) { return o->GetTransform().Position().y; });
  const engine::Vec3 facing = (*highest)->GetTransform().Rotation() * engine::Vec3(1, 0, 0);
  const float yaw = glm::degrees(std::atan2(-facing.z, facing.x));
  engine::Transform& tower = Tower()->GetTransform();
  tower.SetRotation(engine::QuatFromEuler({0.0f, 90.0f - yaw, 0.0f}) * tower.Rotation());
  engine::Transform& eye = camera->Owner().GetTransform();
  const float drop = (*highest)->GetTransform().Position().y - TheBall()->Owner().GetTransform().Position().y;
  eye.SetPosition(eye.Position() + engine::Vec3(0.0f, drop, 0.0f));
  const engine::Picture with = Draw();
  Keep(with, "game_frame_level21_glass.png");
  for (auto* obstacle : obstacles) obstacle->Owner().GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  const engine::Picture without = Draw();
  int changed = 0;
  Color sum{0, 0, 0, 0};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Color a = PixelAt(with, x, y), b = PixelAt(without, x, y);
      if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.05f) continue;
      ++changed;
      sum = {sum.r + a.r, sum.g + a.g, sum.b + a.b, 0};
    }
  ASSERT_GT(changed, 2000) << "danger pieces cover a visible part of the frame";
  const Color mean{sum.r / changed, sum.g / changed, sum.b / changed, 1};
  EXPECT_GT(mean.b, mean.g);
  EXPECT_GT(mean.g, mean.r);
  const auto data = engine::Resources::LoadAsset<Velt::Core::GameData>("Game/GameData");
  const Hsv fruit = ToHsv(data->GetSelectedMaterial()->color);
  EXPECT_GT(HueDistance(ToHsv(mean).hue, fruit.hue), 0.08f) << "glass never wears the fruit's hue";
}

}  // namespace
