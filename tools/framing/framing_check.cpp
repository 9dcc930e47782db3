#include "tools/framing/framing_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/store/settings.h"
#include "game/core/ball.h"
#include "game/core/finish_set.h"
#include "game/core/ground_set.h"
#include "game/core/ring_piece_shape.h"
#include "game/core/rotator.h"
#include "game/core/tower_seed.h"
#include "game/manager/camera_follow.h"
#include "game/progress/brawn_manager.h"
#include "tools/autoplayer/autoplayer.h"
#include "tools/playtest/screen_view.h"

namespace framing {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// The ball's collider at rest (its squash and stretch change only the mesh).
constexpr float kBallRadius = 0.25f;
// Points on a ring's rim checked against the screen's edges.
constexpr int kRimPoints = 72;

// World points to screen pixels (from the bottom-left corner) through one
// frame's camera at one screen shape.
class Projector {
 public:
  Projector(const engine::Camera& camera, ScreenShape shape)
      : m_viewProjection(camera.ProjectionMatrix(static_cast<float>(shape.width) / static_cast<float>(shape.height)) *
                         camera.ViewMatrix()),
        m_width(static_cast<float>(shape.width)),
        m_height(static_cast<float>(shape.height)) {}

  engine::Vec2 ToScreen(const engine::Vec3& world) const {
    const engine::Vec4 clip = m_viewProjection * engine::Vec4(world, 1.0f);
    return {(clip.x * 0.5f + 0.5f) * m_width, (clip.y * 0.5f + 0.5f) * m_height};
  }
  // Inside the screen, `margin` (a share of the height) clear of the top and bottom.
  bool OnScreen(const engine::Vec3& world, float margin = 0.0f) const {
    const engine::Vec2 p = ToScreen(world);
    return p.x >= 0.0f && p.x <= m_width && p.y >= margin * m_height && p.y <= (1.0f - margin) * m_height;
  }

 private:
  engine::Mat4 m_viewProjection;
  float m_width, m_height;
};

// The angle about the tower's axis of a direction seen from above.
float AngleOf(const engine::Vec3& direction) { return glm::degrees(std::atan2(-direction.z, direction.x)); }

// A ring of the tower as the checks see it: its plane and its rim.
struct Ring {
  engine::Vec3 centre{0.0f};
  float y = 0.0f;
  float outerRadius = 0.0f;
  float thickness = 0.0f;
  bool standing = true;
  // Each piece as the world angle of its middle and half its sweep, degrees.
  std::vector<std::pair<float, float>> pieces;
  float Top() const { return y + thickness * 0.5f; }
  bool Covers(float degrees) const {
    for (const auto& [middle, halfSweep] : pieces)
      if (std::fabs(playtest::Wrap180(degrees - middle)) < halfSweep) return true;
    return false;
  }
};

std::vector<Ring> RingsOf(const Velt::Core::Rotator& tower) {
  std::vector<Ring> rings;
  for (engine::SceneObject* child : tower.Owner().Children()) {
    const auto* ground = child->GetComponent<Velt::Core::GroundSet>();
    if (!ground && !child->GetComponent<Velt::Core::FinishSet>()) continue;
    Ring ring;
    ring.centre = child->GetTransform().Position();
    ring.y = ring.centre.y;
    ring.standing = !ground || !ground->_isDestroy;
    for (engine::SceneObject* piece : child->Children())
      if (const auto* shape = piece->GetComponent<Velt::Core::RingPieceShape>()) {
        ring.outerRadius = std::max(ring.outerRadius, shape->outerRadius * piece->GetTransform().LossyScale().x);
        ring.thickness = std::max(ring.thickness, shape->thickness);
        ring.pieces.emplace_back(AngleOf(piece->GetTransform().Rotation() * engine::Vec3(1, 0, 0)),
                                 shape->sweep * 0.5f);
      }
    if (ring.outerRadius > 0.0f) rings.push_back(ring);
  }
  return rings;
}

// The ring the ball is on or over: the highest standing ring whose plane is
// below the ball's bottom.
const Ring* RingUnder(const std::vector<Ring>& rings, float ballY) {
  const Ring* best = nullptr;
  for (const Ring& ring : rings)
    if (ring.standing && ring.y < ballY - 0.2f && (!best || ring.y > best->y)) best = &ring;
  return best;
}

// Where the ball lands if the tower is not turned: the highest standing
// ring below it with a piece on the ball's line (in power mode too, which
// smashes the ring it lands on).
const Ring* NextLanding(const std::vector<Ring>& rings, const engine::Vec3& ball) {
  const float angle = AngleOf(ball);
  const Ring* best = nullptr;
  for (const Ring& ring : rings)
    if (ring.standing && ring.y < ball.y - 0.2f && ring.Covers(angle) && (!best || ring.y > best->y)) best = &ring;
  return best;
}

class FrameChecker {
 public:
  FrameChecker(ScreenShape shape, const Margins& margins, Figures& figures)
      : m_shape(shape), m_margins(margins), m_figures(figures) {}

  void See(const engine::Camera& camera, const Velt::Core::Ball& ball, const Velt::Core::Rotator& tower) {
    const Projector projector(camera, m_shape);
    const engine::Vec3 b = ball.GetTransform().Position();
    const std::vector<Ring> rings = RingsOf(tower);
    ++m_figures.frames;

    const float width = static_cast<float>(m_shape.width), height = static_cast<float>(m_shape.height);
    const float bottom = projector.ToScreen({b.x, b.y - kBallRadius, b.z}).y;
    m_figures.closestBottom = std::min(m_figures.closestBottom, bottom);
    if (bottom < m_margins.ballBottom * height) ++m_figures.ballNearBottom;
    m_figures.highestBall =
        std::max(m_figures.highestBall, projector.ToScreen({b.x, b.y + kBallRadius, b.z}).y / height);

    if (const Ring* under = RingUnder(rings, b.y)) {
      if (!projector.OnScreen({b.x, under->Top(), b.z})) ++m_figures.ringUnderSpotOff;
      float left = width, right = 0.0f, low = height, high = 0.0f;
      for (int i = 0; i < kRimPoints; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kRimPoints;
        for (const float face : {under->y - under->thickness * 0.5f, under->Top()}) {
          const engine::Vec2 p = projector.ToScreen({under->centre.x + under->outerRadius * std::cos(a), face,
                                                     under->centre.z + under->outerRadius * std::sin(a)});
          left = std::min(left, p.x), right = std::max(right, p.x);
          low = std::min(low, p.y), high = std::max(high, p.y);
        }
      }
      const float side = m_margins.ringSides * width;
      m_figures.ringMargin = std::min({m_figures.ringMargin, left, width - right});
      if (left < side || right > width - side) ++m_figures.ringCut;
      if (low < 0.0f || high > height) ++m_figures.ringOffEdge;
    }

    int below = 0;
    for (const Ring& ring : rings)
      if (ring.standing && ring.y < b.y - 0.2f && projector.OnScreen({b.x, ring.Top(), b.z})) ++below;
    m_figures.ringsBelowLeast = std::min(m_figures.ringsBelowLeast, below);
    m_figures.ringsBelowSum += below;

    if (const Ring* next = NextLanding(rings, b)) {
      m_figures.deepestNext = std::max(m_figures.deepestNext, b.y - next->Top());
      if (!projector.OnScreen({b.x, next->Top(), b.z}, m_margins.nextLanding)) ++m_figures.nextRingOff;
    }
  }

 private:
  ScreenShape m_shape;
  Margins m_margins;
  Figures& m_figures;
};

void Apply(const CameraValues& values, engine::Camera& camera, CameraFollow& follow) {
  if (!values.smoothTime && !values.offsetY && !values.orthographicSize && !values.pitch && !values.z) return;
  if (values.smoothTime) follow._smoothTime = *values.smoothTime;
  if (values.offsetY) follow._offsetY = *values.offsetY;
  if (values.orthographicSize) camera.orthographicSize = *values.orthographicSize;
  engine::Transform& t = camera.GetTransform();
  if (values.pitch) t.SetEulerAngles({*values.pitch, 0.0f, 0.0f});
  engine::Vec3 p = t.Position();
  if (values.z) p.z = *values.z;
  // Where the follow puts it, so the run does not start with the camera easing there.
  if (follow._target) p.y = follow._target->GetTransform().Position().y + follow._offsetY;
  t.SetPosition(p);
  follow._currentVelocity = engine::Vec3(0.0f);
}

}  // namespace

Figures CheckLevel(int level, uint64_t seed, ScreenShape shape, const CameraValues& cameraValues,
                   const Margins& margins) {
  Figures figures;
  figures.level = level;
  engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
  BrawnManager::ResetInstance();
  engine::Input::Reset();
  Velt::Core::TowerSeed::Set(seed);
  const int screenWidth = engine::Screen::Width(), screenHeight = engine::Screen::Height();
  engine::Screen::SetSize(shape.width, shape.height);
  {
    engine::Runtime runtime;
    runtime.Scenes().RegisterFile("GameScene", "Scenes/GameScene");
    BrawnManager::Instance().tempLevelId = level;
    runtime.Scenes().LoadScene("GameScene");
    // The tower builds its rows on its first frame.
    for (int frame = 0; frame < 2; ++frame) runtime.Step(kFrameSeconds);
    const engine::Ref<engine::Camera> camera(engine::Camera::Main());
    const engine::Ref<CameraFollow> follow(runtime.FindObjectOfType<CameraFollow>());
    const engine::Ref<Velt::Core::Ball> ball(runtime.FindObjectOfType<Velt::Core::Ball>());
    const engine::Ref<Velt::Core::Rotator> tower(runtime.FindObjectOfType<Velt::Core::Rotator>());
    if (camera && follow && ball && tower) {
      Apply(cameraValues, *camera, *follow);
      FrameChecker checker(shape, margins, figures);
      const autoplay::RunSummary summary = autoplay::PlayLevel(runtime, level, 180.0, [&] {
        if (camera && ball && tower) checker.See(*camera, *ball, *tower);
      });
      figures.finished = summary.finished;
    }
  }
  engine::Screen::SetSize(screenWidth, screenHeight);
  Velt::Core::TowerSeed::Set(std::nullopt);
  engine::Input::Reset();
  engine::InstallSettings(nullptr);
  return figures;
}

std::string FormatShape(ScreenShape shape) { return std::to_string(shape.width) + "x" + std::to_string(shape.height); }

}  // namespace framing
