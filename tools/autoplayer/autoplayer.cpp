#include "tools/autoplayer/autoplayer.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/input/touch_script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ball.h"
#include "game/core/finish_set.h"
#include "game/core/ground_set.h"
#include "game/core/ring_piece_shape.h"
#include "game/core/rotator.h"
#include "game/manager/score_handler.h"
#include "game/ui/msg_panel.h"
#include "game/ui/ui_manager.h"

namespace autoplay {
namespace {

using Velt::Core::Ball;
using Velt::Core::GroundSet;
using Velt::Core::Rotator;

// The ball's half-width seen from the axis plus a little: closer to a
// piece's edge than this it would clip the edge. The ball's collider grows
// with its stretch when it falls fast (radius up to 0.33 at 1.75 from the
// axis: 10.7 degrees).
constexpr float kEdgeMargin = 12.5f;
// Closer than this to a ring's plane the ball may touch the ring: turning
// then could sweep a piece into its side.
constexpr float kRingBand = 0.6f;

float Wrap180(float degrees) {
  float w = std::fmod(degrees + 180.0f, 360.0f);
  if (w < 0.0f) w += 360.0f;
  return w - 180.0f;
}

// The direction of an object's +X seen from above, as an angle (rotation about +Y turns +X).
float YawOfX(const engine::SceneObject& o) {
  const engine::Vec3 x = o.GetTransform().Rotation() * engine::Vec3(1, 0, 0);
  return glm::degrees(std::atan2(-x.z, x.x));
}

float BallAngle(const engine::SceneObject& ball) {
  const engine::Vec3 p = ball.GetTransform().Position();
  return glm::degrees(std::atan2(-p.z, p.x));
}

}  // namespace

GroundSet* RingBelow(const Ball& ball, const Rotator& tower) {
  const float y = ball.GetTransform().Position().y;
  GroundSet* best = nullptr;
  for (engine::SceneObject* child : tower.Owner().Children()) {
    auto* ring = child->GetComponent<GroundSet>();
    if (!ring || ring->_isDestroy) continue;
    const float ringY = ring->GetTransform().Position().y;
    if (ringY < y - 0.2f && (!best || ringY > best->GetTransform().Position().y)) best = ring;
  }
  return best;
}

float TurnToBringUnderBall(const Ball& ball, const engine::SceneObject& piece) {
  return Wrap180(BallAngle(ball.Owner()) - YawOfX(piece));
}

Ball* Autoplayer::FindBall() const {
  if (!m_ball) m_ball = engine::Runtime::Current().FindObjectOfType<Ball>();
  return m_ball.Get();
}

Rotator* Autoplayer::FindTower() const {
  if (!m_tower) m_tower = engine::Runtime::Current().FindObjectOfType<Rotator>();
  return m_tower.Get();
}

bool Autoplayer::BallInsideARing() const {
  Ball* ball = FindBall();
  Rotator* tower = FindTower();
  if (!ball || !tower) return true;
  const float y = ball->GetTransform().Position().y;
  for (engine::SceneObject* child : tower->Owner().Children()) {
    auto* ring = child->GetComponent<GroundSet>();
    if (ring && !ring->_isDestroy && std::fabs(ring->GetTransform().Position().y - y) < kRingBand) return true;
  }
  return false;
}

std::optional<float> Autoplayer::WantedTurn() const {
  Ball* ball = FindBall();
  Rotator* tower = FindTower();
  if (!ball || !tower) return std::nullopt;
  GroundSet* ring = RingBelow(*ball, *tower);
  if (!ring) return std::nullopt;
  const float ballAngle = BallAngle(ball->Owner());
  // What lies under the ball after turning the tower by `turn`: its distance
  // to the nearest edge between piece and gap, and the piece it is over.
  struct Under {
    float edgeDistance = 180.0f;
    bool onPiece = false;
  };
  // Each piece as the angle of its middle and half its width.
  struct Span {
    float middle, halfSweep;
  };
  std::vector<Span> spans;
  for (engine::SceneObject* piece : ring->Owner().Children())
    if (const auto* shape = piece->GetComponent<Velt::Core::RingPieceShape>())
      spans.push_back({YawOfX(*piece), shape->sweep * 0.5f});
  auto under = [&](float turn) {
    auto covered = [&](float angle) {
      for (const Span& span : spans)
        if (std::fabs(Wrap180(angle - (span.middle + turn))) < span.halfSweep) return true;
      return false;
    };
    Under u;
    u.onPiece = covered(ballAngle);
    // Sample both sides for the nearest change between covered and open.
    const bool here = u.onPiece;
    for (float d = 0.5f; d <= kEdgeMargin; d += 0.5f) {
      if (covered(ballAngle + d) != here || covered(ballAngle - d) != here) {
        u.edgeDistance = d;
        break;
      }
    }
    return u;
  };
  // Good: well inside a gap; in power mode well inside any run of pieces
  // too, since the landing smashes the ring.
  auto good = [&](float turn) {
    const Under u = under(turn);
    if (u.edgeDistance < kEdgeMargin) return false;
    return !u.onPiece || ball->_onPower;
  };
  if (good(0.0f)) return std::nullopt;
  for (int step = 1; step <= 180; ++step)
    for (float turn : {static_cast<float>(step), -static_cast<float>(step)})
      if (good(turn)) return turn;
  return std::nullopt;
}

bool TapHintCardOk() {
  auto& panels = UIManager::Instance().panelDic;
  const auto it = panels.find(UIManager::PanelName<MsgPanel>());
  auto* message = it == panels.end() ? nullptr : dynamic_cast<MsgPanel*>(it->second.Get());
  if (!message || !message->Owner().ActiveInHierarchy() || !message->okBtm) return false;
  auto* rect = message->okBtm->Owner().GetComponent<engine::ui::RectTransform>();
  auto* canvas = message->okBtm->Owner().GetComponentInParent<engine::ui::Canvas>();
  if (!rect || !canvas) return false;
  engine::Input::Play(engine::TouchScript().Tap(canvas->CanvasToScreen(rect->CanvasRect().Center())));
  return true;
}

bool Autoplayer::DismissMessage() {
  // The level opens with a hint card over the screen; a player taps its OK
  // button before playing. The card takes half a second to leave.
  if (m_waitFrames > 0) {
    --m_waitFrames;
    return true;
  }
  if (!TapHintCardOk()) return false;
  m_waitFrames = kHintCardLeaveFrames;
  return true;
}

void Autoplayer::Think() {
  if (m_drag) {
    ContinueDrag();
    return;
  }
  if (DismissMessage()) return;
  if (BallInsideARing()) return;
  if (const auto turn = WantedTurn()) StartDrag(*turn);
}

void Autoplayer::StartDrag(float degrees) {
  Rotator* tower = FindTower();
  if (!tower) return;
  const std::optional<TowerDrag> drag = DragToTurn(*tower, degrees);
  if (!drag) return;
  m_drag = Drag{drag->fromX, drag->toX, drag->y};
  engine::Input::FeedTouchDown(0, {drag->fromX, drag->y});
}

std::optional<TowerDrag> DragToTurn(const Rotator& tower, float degrees) {
  if (tower._rotatorSpeed == 0.0f) return std::nullopt;
  const float width = static_cast<float>(engine::Screen::Width());
  // The tower turns by -dx * speed for a drag of dx screen widths.
  const float dx = -degrees / tower._rotatorSpeed * width;
  const float fromX = dx < 0.0f ? width * 0.95f : width * 0.05f;
  // A height where neither end of the drag is on an interface element (the
  // pause button, a message card): touches there would not reach the tower.
  const float height = static_cast<float>(engine::Screen::Height());
  for (float share : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f}) {
    if (!engine::ui::IsPointerOverUi({fromX, height * share}) &&
        !engine::ui::IsPointerOverUi({fromX + dx, height * share})) {
      return TowerDrag{fromX, fromX + dx, height * share};
    }
  }
  return TowerDrag{fromX, fromX + dx, height * 0.5f};
}

void Autoplayer::ContinueDrag() {
  // Frame 1: move to the end (the tower turns with the move); frame 2: lift.
  const float y = m_drag->y;
  ++m_drag->frame;
  if (m_drag->frame == 1) {
    engine::Input::FeedTouchMove(0, {m_drag->toX, y});
  } else {
    engine::Input::FeedTouchUp(0, {m_drag->toX, y});
    m_drag.reset();
  }
}

RunSummary PlayLevel(engine::Runtime& runtime, int level, double maxSeconds, const std::function<void()>& afterFrame) {
  RunSummary summary;
  summary.level = level;
  const int scoreBefore = Velt::Manager::ScoreHandler::_score;
  // The last total announced: a lost level's total is gone from the keeper once its panel opens.
  int scoreAfter = scoreBefore;
  const auto scored = Velt::Manager::ScoreHandler::OnScoreUpdated.Subscribe([&](int total) { scoreAfter = total; });
  const auto died = Ball::OnPlayerDeath.Subscribe([&] { summary.died = true; });
  const auto finished = Velt::Core::FinishSet::OnLevelComplete.Subscribe([&] { summary.finished = true; });
  const auto broken = GroundSet::OnPieceDestroyed.Subscribe([&](int) { ++summary.ringsBroken; });
  Autoplayer player;
  const double start = runtime.Time().gameTime;
  while (!summary.finished && !summary.died && runtime.Time().gameTime - start < maxSeconds) {
    player.Think();
    runtime.Step(1.0f / 60.0f);
    ++summary.frames;
    if (afterFrame) afterFrame();
  }
  Ball::OnPlayerDeath.Unsubscribe(died);
  Velt::Core::FinishSet::OnLevelComplete.Unsubscribe(finished);
  GroundSet::OnPieceDestroyed.Unsubscribe(broken);
  Velt::Manager::ScoreHandler::OnScoreUpdated.Unsubscribe(scored);
  summary.score = scoreAfter - scoreBefore;
  summary.gameSeconds = runtime.Time().gameTime - start;
  return summary;
}

std::string FormatSummary(const RunSummary& s) {
  std::ostringstream out;
  out << "level " << s.level << ": "
      << (s.finished ? "finish"
          : s.died   ? "death"
                     : "unfinished")
      << ", rings broken " << s.ringsBroken << ", score " << s.score << ", game time " << s.gameSeconds << " s";
  return out.str();
}

}  // namespace autoplay
