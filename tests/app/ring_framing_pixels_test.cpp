// The game camera's framing read from the pixels the GL renderer draws, not
// from the scene's numbers: while the autoplayer plays a level, frames
// drawn at the two phone shapes (at half size: the aspect is what counts)
// have none of the fruit's colour within 5% of the width of the screen's
// sides, the framing check's margin, at the ball's row or anywhere else:
// rings are as wide as one another, so the ring under the ball is clear
// when every ring is. A camera zoomed in past the rings' width puts fruit
// at the very edges, so the probe can fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/png_writer.h"
#include "game/core/game_data.h"
#include "game/core/ground_set.h"
#include "tests/support/level_fixture.h"
#include "tests/support/offscreen_gl.h"
#include "tools/autoplayer/autoplayer.h"

// A namespace of its own: the test sources are compiled in batches.
namespace ring_framing_pixels {
namespace {

using engine::Color;

struct Shape {
  int width, height;
};

// A share of the width at each side where no fruit may be drawn.
constexpr float kSideBand = 0.05f;
constexpr int kFramesBetweenPictures = 45;

// Hue (0..1) and saturation of a colour.
std::pair<float, float> HueAndSaturation(const Color& c) {
  const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), range = high - low;
  if (range <= 0.0f) return {0.0f, 0.0f};
  const float h = high == c.r   ? (c.g - c.b) / range
                  : high == c.g ? 2.0f + (c.b - c.r) / range
                                : 4.0f + (c.r - c.g) / range;
  return {std::fmod(h / 6.0f + 1.0f, 1.0f), range / high};
}

float HueDistance(float a, float b) {
  const float d = std::fabs(a - b);
  return std::min(d, 1.0f - d);
}

// The level's fruit: its flesh and rind hues. The sky's tint, the glass and
// the pillar are far paler than either.
class FruitColour {
 public:
  explicit FruitColour(const engine::Material& fruit)
      : m_flesh(HueAndSaturation(fruit.color).first), m_rind(HueAndSaturation(fruit.GetColor("_Accent1")).first) {}
  bool Matches(const Color& c) const {
    const auto [hue, saturation] = HueAndSaturation(c);
    return saturation > 0.45f && (HueDistance(hue, m_flesh) < 0.05f || HueDistance(hue, m_rind) < 0.05f);
  }

 private:
  float m_flesh, m_rind;
};

// Where the fruit is in one picture: the first and last fruit columns of
// the whole picture and of the ball's row.
struct FruitSpan {
  int left = -1, right = -1;
  std::optional<std::pair<int, int>> atBall;
};

FruitSpan FindFruit(const engine::Picture& p, const FruitColour& fruit, int ballRowFromTop) {
  FruitSpan span;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
      if (!fruit.Matches({p.rgba[i] / 255.0f, p.rgba[i + 1] / 255.0f, p.rgba[i + 2] / 255.0f, 1.0f})) continue;
      span.left = span.left < 0 ? x : std::min(span.left, x);
      span.right = std::max(span.right, x);
      if (y == ballRowFromTop)
        span.atBall = span.atBall ? std::pair{std::min(span.atBall->first, x), std::max(span.atBall->second, x)}
                                  : std::pair{x, x};
    }
  return span;
}

class RingFramingPixels : public testsupport::LevelTest, public ::testing::WithParamInterface<Shape> {
 protected:
  static void SetUpTestSuite() {
    const testsupport::OffscreenGl gl = testsupport::OpenOffscreenGl(540, 960);
    s_window = gl.window;
    s_renderer = gl.renderer;
  }
  // Kept to the end of the process, as in the renderer's own tests: closing
  // the context unloads Mesa, whose leftovers the leak checker then reports.

  void SetUp() override {
    if (!s_renderer) GTEST_SKIP() << "no GL context could be made (no video driver or no GL ES 3 / GL 3.3)";
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    s_renderer->Resize(GetParam().width, GetParam().height);
    LoadLevel(21);
  }
  void TearDown() override { engine::Screen::SetSize(1080, 1920); }

  // Draws the frame without the pieces of broken rings and the juice, which
  // fly out across the screen's sides as they should.
  engine::Picture DrawStandingRings() {
    for (auto* ring : runtime.FindObjectsOfType<Velt::Core::GroundSet>())
      if (ring->_isDestroy)
        for (engine::SceneObject* piece : ring->Owner().Children())
          if (auto* mesh = piece->GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
    for (auto* particles : runtime.FindObjectsOfType<engine::ParticleSystem>()) particles->SetEnabled(false);
    s_renderer->Render(*engine::Camera::Main());
    return s_renderer->ReadPixels();
  }

  int BallRowFromTop() const {
    const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(TheBall()->GetTransform().Position());
    return GetParam().height - 1 - static_cast<int>(at.y);
  }

  FruitColour Fruit() const {
    return FruitColour(*engine::Resources::LoadAsset<Velt::Core::GameData>("Game/GameData")->GetSelectedMaterial());
  }

  static inline engine::Window* s_window = nullptr;
  static inline engine::GlRenderer* s_renderer = nullptr;
};

TEST_P(RingFramingPixels, NoFruitAtTheSidesWhileALevelIsPlayed) {
  const FruitColour fruit = Fruit();
  const int band = static_cast<int>(std::ceil(kSideBand * static_cast<float>(GetParam().width)));
  int pictures = 0, frame = 0, failing = 0, leastMargin = GetParam().width, leastAtBall = GetParam().width;
  std::string firstFailure;
  const std::string shape = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  const autoplay::RunSummary summary = autoplay::PlayLevel(runtime, 21, 180.0, [&] {
    if (++frame % kFramesBetweenPictures != 0) return;
    const engine::Picture picture = DrawStandingRings();
    const int ballRow = BallRowFromTop();
    const FruitSpan span = FindFruit(picture, fruit, ballRow);
    ++pictures;
    ASSERT_GE(span.left, 0) << "frame " << frame << ": the rings are drawn in the fruit's colour";
    EXPECT_GT(span.right - span.left, GetParam().width * 2 / 5) << "frame " << frame << ": a whole ring's width";
    const int margin = std::min(span.left, GetParam().width - 1 - span.right);
    leastMargin = std::min(leastMargin, margin);
    if (span.atBall)
      leastAtBall = std::min({leastAtBall, span.atBall->first, GetParam().width - 1 - span.atBall->second});
    if (margin < band && failing++ == 0) {
      const auto path = std::filesystem::temp_directory_path() / ("ring_framing_" + shape + ".png");
      engine::WritePng(picture, path.string());
      firstFailure = "frame " + std::to_string(frame) + ": fruit " + std::to_string(margin) +
                     " px from a side (ball's row " + std::to_string(ballRow) + "); picture " + path.string();
    }
  });
  EXPECT_EQ(failing, 0) << "pictures with fruit within " << band << " px of a side, the first: " << firstFailure;
  EXPECT_TRUE(summary.finished) << autoplay::FormatSummary(summary);
  EXPECT_GE(pictures, 10);
  RecordProperty("least_margin_px", leastMargin);
  RecordProperty("least_margin_at_ball_row_px", leastAtBall);
}

TEST_P(RingFramingPixels, ACameraZoomedInPastTheRingsPutsFruitAtTheSides) {
  engine::Camera::Main()->orthographicSize = 3.0f;  // half-width 1.7 or less, against the rings' radius 2.5
  Frames(30);
  const FruitSpan span = FindFruit(DrawStandingRings(), Fruit(), BallRowFromTop());
  EXPECT_EQ(span.left, 0);
  EXPECT_EQ(span.right, GetParam().width - 1);
}

// 1080 x 1920 and 1080 x 2400 at half size.
INSTANTIATE_TEST_SUITE_P(Phones, RingFramingPixels, ::testing::Values(Shape{540, 960}, Shape{540, 1200}),
                         [](const auto& paramInfo) {
                           return std::to_string(paramInfo.param.width) + "x" + std::to_string(paramInfo.param.height);
                         });

}  // namespace
}  // namespace ring_framing_pixels
