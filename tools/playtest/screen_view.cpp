/*
 * Turns the live scene into the simplified picture a player model decides from. LookAtScreen finds
 * the ball, the tower and the main camera, keeps the standing rings that are below the ball and in
 * the picture, and samples each into 360 spots. Ball and pieces are measured by the same angle
 * function, so their angles can be compared directly.
 */
#include "tools/playtest/screen_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "game/core/ball.h"
#include "game/core/ground_set.h"
#include "game/core/obstacle.h"
#include "game/core/ring_piece_shape.h"
#include "game/core/rotator.h"

namespace playtest {
namespace {

// Closer than this to a ring's plane the ball touches the ring or will
// before a turn ends (its radius 0.25 over the piece's half thickness 0.2).
constexpr float kRingBand = 0.6f;

// Degrees about the vertical axis, with +x at 0 and -z at 90. The minus sign makes the angle grow
// the way a positive turn about y does.
float AngleOf(const engine::Vec3& direction) { return glm::degrees(std::atan2(-direction.z, direction.x)); }

SeenRing Read(const Velt::Core::GroundSet& ring) {
  SeenRing seen;
  seen.y = ring.GetTransform().Position().y;
  // Degrees that no piece covers remain gaps.
  seen.spots.fill(Spot::Gap);
  for (engine::SceneObject* piece : ring.Owner().Children()) {
    const auto* shape = piece->GetComponent<Velt::Core::RingPieceShape>();
    if (!shape) continue;
    const Spot kind = piece->GetComponent<Velt::Core::Obstacle>() ? Spot::Danger : Spot::Safe;
    // A piece's middle lies along its own x axis, turned by its world rotation, so the tower's
    // current turn is included.
    const float middle = AngleOf(piece->GetTransform().Rotation() * engine::Vec3(1, 0, 0));
    // Each degree is tested at its centre. A piece with its middle at 0 and a sweep of 30 fills
    // 345 to 359 and 0 to 14; Wrap180 carries it across the seam.
    for (int a = 0; a < 360; ++a)
      if (std::fabs(Wrap180(static_cast<float>(a) + 0.5f - middle)) < shape->sweep * 0.5f)
        seen.spots[static_cast<size_t>(a)] = kind;
  }
  return seen;
}

}  // namespace

float Wrap180(float degrees) {
  // fmod keeps the sign, so results of zero or less are moved up a turn: 190 becomes -170, and
  // both 180 and -180 become 180.
  float w = std::fmod(degrees + 180.0f, 360.0f);
  if (w <= 0.0f) w += 360.0f;
  return w - 180.0f;
}

Spot SeenRing::At(float degrees) const {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, one past the last spot, hence the cap
  // at 359.
  return spots[static_cast<size_t>(std::min(359, static_cast<int>(a)))];
}

ScreenView LookAtScreen() {
  ScreenView view;
  engine::Runtime& runtime = engine::Runtime::Current();
  auto* ball = runtime.FindObjectOfType<Velt::Core::Ball>();
  auto* tower = runtime.FindObjectOfType<Velt::Core::Rotator>();
  const engine::Camera* camera = engine::Camera::Main();
  // The view keeps inPlay false, and its other fields then say nothing about the level.
  if (!ball || !tower || !camera) return view;
  const engine::Vec3 ballPosition = ball->GetTransform().Position();
  view.inPlay = true;
  view.ballAngle = AngleOf(ballPosition);
  view.ballY = ballPosition.y;
  for (engine::SceneObject* child : tower->Owner().Children()) {
    const auto* ring = child->GetComponent<Velt::Core::GroundSet>();
    if (!ring || ring->_isDestroy) continue;
    const float y = ring->GetTransform().Position().y;
    // Tested before the filters below, so a ring just above the ball counts as well; one between
    // 0.2 and 0.6 below is both level and listed.
    if (std::fabs(y - view.ballY) < kRingBand) view.ballLevelWithARing = true;
    // Below the ball's bottom, and where the ball's line crosses the ring in
    // the picture.
    if (y >= view.ballY - 0.2f) continue;
    const engine::Vec3 onScreen = camera->WorldToViewportPoint({ballPosition.x, y, ballPosition.z});
    if (onScreen.y < 0.0f || onScreen.y > 1.0f) continue;
    view.ringsBelow.push_back(Read(*ring));
  }
  std::sort(view.ringsBelow.begin(), view.ringsBelow.end(),
            [](const SeenRing& a, const SeenRing& b) { return a.y > b.y; });
  return view;
}

}  // namespace playtest
