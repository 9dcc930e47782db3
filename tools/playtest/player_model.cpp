#include "tools/playtest/player_model.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/runtime/engine.h"
#include "engine/ui/hit_test.h"
#include "game/core/rotator.h"
#include "tools/autoplayer/autoplayer.h"

namespace playtest {
namespace {

// Half the angle the ball takes up seen from the axis (radius 0.25 at 1.75
// from it: 8.2 degrees), and a degree more: what a player judges fits.
constexpr float kBallHalfAngle = 9.0f;

// The weights of a choice, in the units of one degree of turning.
constexpr float kTurnCostPerDegree = 0.15f;
constexpr float kBounceCost = 80.0f;      // the ball lands on a safe piece: one more bounce, and no way on
constexpr float kDangerCost = 1000.0f;    // the ball lands on glass
constexpr float kDangerNextCost = 25.0f;  // it drops onto glass in the ring after: a quick turn then
constexpr float kDropNextBonus = 10.0f;   // it drops straight through the ring after too
constexpr float kWorthTurning = 6.0f;
constexpr float kNudgeDegrees = 5.0f;  // a better place must win by this much

// Still this long, the ball is lying on something rather than between two
// physics steps.
constexpr double kLyingStillSeconds = 0.2;

// Frames after the finger lifts in which the tower may still be taking its
// last turn (it follows the finger one frame late).
constexpr double kTurnSettleSeconds = 2.5 / 60.0;

struct Under {
  bool fits = true;  // all gap: the ball drops through
  bool danger = false;
};

Under UnderBall(const SeenRing& ring, float angle) {
  Under u;
  for (float d = -kBallHalfAngle; d <= kBallHalfAngle; d += 1.0f) {
    const Spot spot = ring.At(angle + d);
    if (spot != Spot::Gap) u.fits = false;
    if (spot == Spot::Danger) u.danger = true;
  }
  return u;
}

Velt::Core::Rotator* TheTower() { return engine::Runtime::Current().FindObjectOfType<Velt::Core::Rotator>(); }

}  // namespace

PlayerTraits PlayerTraits::Skilled() { return {"skilled", 0.22f, 3.0f, 900.0f, 1, true, false}; }
PlayerTraits PlayerTraits::Average() { return {"average", 0.30f, 6.0f, 600.0f, 1, true, false}; }
PlayerTraits PlayerTraits::Casual() { return {"casual", 0.40f, 10.0f, 400.0f, 1, true, false}; }
PlayerTraits PlayerTraits::Perfect() {
  return {"perfect", 0.0f, 0.0f, std::numeric_limits<float>::infinity(), 1, true, true};
}
PlayerTraits PlayerTraits::Still() { return {"still", 0.0f, 0.0f, 0.0f, 0, false, false}; }
PlayerTraits PlayerTraits::Hasty() {
  PlayerTraits hasty{"hasty", 0.50f, 8.0f, 500.0f, 0, false, false};
  hasty.turnsToNearestGap = true;
  return hasty;
}

PlayerModel::PlayerModel(PlayerTraits traits, uint64_t seed) : m_traits(std::move(traits)), m_random(seed) {}

float PlayerModel::Cost(const ScreenView& view, float turn) const {
  const float angle = view.ballAngle - turn;  // the ring's spot that comes under the ball
  const Under next = UnderBall(view.ringsBelow.front(), angle);
  float cost = kTurnCostPerDegree * std::fabs(turn);
  if (!next.fits) return cost + (next.danger ? kDangerCost : kBounceCost);
  if (m_traits.lookahead > 0 && view.ringsBelow.size() > 1) {
    const Under after = UnderBall(view.ringsBelow[1], angle);
    if (after.danger) cost += kDangerNextCost;
    else if (after.fits) cost -= kDropNextBonus;
  }
  return cost;
}

std::optional<PlayerModel::Plan> PlayerModel::Choose(const ScreenView& view, bool stuck) const {
  if (view.ringsBelow.empty()) return std::nullopt;
  // What each whole-degree turn brings under the ball in the next ring:
  // 0 a gap it fits in, 1 a safe landing, 2 glass. A player aims at the
  // middle of a stretch of one kind, not at its edge.
  std::array<int, 360> kind{};
  for (int t = 0; t < 360; ++t) {
    const Under u = UnderBall(view.ringsBelow.front(), view.ballAngle - static_cast<float>(t));
    kind[static_cast<size_t>(t)] = u.fits ? 0 : u.danger ? 2 : 1;
  }
  const Plan stay{0.0f, Cost(view, 0.0f), false};
  Plan best = stay;
  best.urgent = stay.cost >= kDangerCost;
  const bool gapUnderBall = kind[0] == 0;
  float nearestGap = std::numeric_limits<float>::infinity();
  int start = 0;
  while (start < 360 && kind[static_cast<size_t>(start)] == kind[static_cast<size_t>((start + 359) % 360)]) ++start;
  if (start == 360) return std::nullopt;  // one kind all round: no turn changes anything
  for (int i = 0; i < 360;) {
    const int first = (start + i) % 360;
    int length = 1;
    while (i + length < 360 && kind[static_cast<size_t>((first + length) % 360)] == kind[static_cast<size_t>(first)])
      ++length;
    i += length;
    if (kind[static_cast<size_t>(first)] == 2) continue;
    const float middle = Wrap180(static_cast<float>(first) + static_cast<float>(length - 1) * 0.5f);
    if (kind[static_cast<size_t>(first)] == 0 && std::fabs(middle) < std::fabs(nearestGap)) nearestGap = middle;
    const float cost = Cost(view, middle);
    if (cost < best.cost) {
      best.turn = middle;
      best.cost = cost;
    }
  }
  if (m_traits.turnsToNearestGap && !gapUnderBall && std::isfinite(nearestGap)) {
    best.turn = nearestGap;
    return best;
  }
  if (!m_traits.turnsToNearestGap && stay.cost - best.cost >= kWorthTurning) return best;
  // A ball that lies still where it should fall is caught on an edge: a
  // player nudges the tower towards the middle of the gap, or either way.
  if (!stuck) return std::nullopt;
  if (std::fabs(best.turn) < kNudgeDegrees) best.turn = std::copysign(kNudgeDegrees, best.turn);
  return best;
}

bool PlayerModel::DismissHintCard() {
  if (m_hintCardFrames > 0) {
    --m_hintCardFrames;
    return true;
  }
  if (!autoplay::TapHintCardOk()) return false;
  m_hintCardFrames = autoplay::kHintCardLeaveFrames;
  return true;
}

void PlayerModel::Think(const ScreenView& view, double now, float frameSeconds) {
  m_now = now;
  // Rising: higher than a frame ago. A ball lying still (longer than the
  // frames in which physics does not step, 0.02 s steps at 60 frames a
  // second) counts as risen: a player turns it off whatever it lies on.
  const bool moved = m_lastBallY && std::fabs(view.ballY - *m_lastBallY) >= 1e-4f;
  const bool rising = moved && view.ballY > *m_lastBallY;
  m_ballStillSeconds = moved || !m_lastBallY ? 0.0 : m_ballStillSeconds + frameSeconds;
  const bool comingDown = !rising && m_ballStillSeconds < kLyingStillSeconds;
  m_lastBallY = view.ballY;
  if (m_drag) {
    ContinueDrag(now, frameSeconds);
    return;
  }
  if (DismissHintCard() || !view.inPlay || m_traits.dragDegreesPerSecond <= 0.0f) return;
  if (view.ringsBelow.empty()) return;
  const float ringY = view.ringsBelow.front().y;
  if (m_judgeLastTurn) {
    m_judgeLastTurn = false;
    m_lastTurnEndedOnDanger = UnderBall(view.ringsBelow.front(), view.ballAngle).danger;
    m_lastTurnRingY = ringY;
  }
  if (m_lastTurnRingY != ringY) m_lastTurnEndedOnDanger = false;
  if (now < m_blindUntil) {
    m_needSeenAt.reset();
    return;
  }
  const std::optional<Plan> plan = Choose(view, m_ballStillSeconds >= kLyingStillSeconds);
  // The ring it must turn for: this one, or, for a player who looks ahead,
  // the one after when the ball will drop onto glass there. Its reaction
  // then runs while the ball drops, and it turns as soon as the ball is
  // through.
  std::optional<float> needRing;
  if (plan) needRing = ringY;
  else if (m_traits.lookahead > 0 && view.ringsBelow.size() > 1 &&
           UnderBall(view.ringsBelow.front(), view.ballAngle).fits &&
           UnderBall(view.ringsBelow[1], view.ballAngle).danger)
    needRing = view.ringsBelow[1].y;
  if (!needRing) {
    m_needSeenAt.reset();
    return;
  }
  if (!m_needSeenAt || m_needRingY != *needRing) {
    m_needSeenAt = now;
    m_needRingY = *needRing;
  }
  if (!plan || now - *m_needSeenAt < m_traits.reactionSeconds - 1e-6) return;
  if (m_traits.waitsClearOfRings && view.ballLevelWithARing) return;
  if (m_traits.waitsForTheBounce && !plan->urgent && comingDown) return;
  float turn = plan->turn;
  if (m_traits.aimErrorDegrees > 0.0f)
    turn += std::normal_distribution<float>(0.0f, m_traits.aimErrorDegrees)(m_random);
  StartDrag(turn, plan->urgent);
}

void PlayerModel::StartDrag(float degrees, bool awayFromGlass) {
  const Velt::Core::Rotator* tower = TheTower();
  if (!tower) return;
  const std::optional<autoplay::TowerDrag> line = autoplay::DragToTurn(*tower, degrees);
  if (!line) return;
  const float width = static_cast<float>(engine::Screen::Width());
  Drag drag;
  drag.toX = line->toX;
  drag.y = line->y;
  drag.x = line->fromX;
  drag.pixelsPerSecond = m_traits.dragDegreesPerSecond / tower->_rotatorSpeed * width;
  drag.awayFromGlass = awayFromGlass;
  m_drag = drag;
  engine::Input::FeedTouchDown(0, {line->fromX, line->y});
}

void PlayerModel::ContinueDrag(double now, float frameSeconds) {
  Drag& drag = *m_drag;
  switch (drag.phase) {
    case Drag::Phase::Moving: {
      const float remaining = drag.toX - drag.x;
      const float step = drag.pixelsPerSecond * frameSeconds;
      if (std::fabs(remaining) <= step) {
        drag.x = drag.toX;
        drag.phase = Drag::Phase::Lifting;
      } else {
        drag.x += std::copysign(step, remaining);
      }
      engine::Input::FeedTouchMove(0, {drag.x, drag.y});
      return;
    }
    case Drag::Phase::Lifting:
      engine::Input::FeedTouchUp(0, {drag.x, drag.y});
      m_lastTurnAwayFromGlass = drag.awayFromGlass;
      m_drag.reset();
      m_lastTurnEnded = now;
      if (m_traits.blindAfterDrag) m_blindUntil = now + m_traits.reactionSeconds - 1e-6;
      m_judgeLastTurn = true;
      m_needSeenAt.reset();  // what the turn left is a new sight
      return;
  }
}

DeathCause PlayerModel::CauseOfDeathNow() const {
  if (m_drag) return m_drag->awayFromGlass ? DeathCause::Late : DeathCause::Turning;
  if (m_lastTurnEnded >= 0.0 && m_now - m_lastTurnEnded < kTurnSettleSeconds)
    return m_lastTurnAwayFromGlass ? DeathCause::Late : DeathCause::Turning;
  if (m_lastTurnEndedOnDanger) return DeathCause::Misaim;
  return DeathCause::Late;
}

}  // namespace playtest
