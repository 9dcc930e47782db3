#pragma once
// Plays a level the way a player does: it looks at the ring under the ball
// (its pieces and their angles) and turns the tower only through touches,
// bringing a gap under the ball and keeping danger pieces away from it.
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/engine.h"
#include "game/core/ball.h"
#include "game/core/ground_set.h"
#include "game/core/rotator.h"

namespace autoplay {

struct RunSummary {
  int level = 0;
  bool finished = false;  // reached the finish set
  bool died = false;
  int ringsBroken = 0;
  int score = 0;
  double gameSeconds = 0.0;
  int frames = 0;
};

class Autoplayer {
 public:
  // Called once per frame before Runtime::Step, which takes its touches.
  void Think();
  bool Dragging() const { return m_drag.has_value(); }

 private:
  struct Drag {
    float fromX;  // screen pixels
    float toX;
    float y;
    int frame = 0;
  };
  // Degrees the tower must turn for the ball to drop through a gap of the
  // ring below it; none when no turn is needed or the ring can't be read.
  std::optional<float> WantedTurn() const;
  // The level's ball and tower, looked up once per level (the handles
  // test false after a scene load).
  Velt::Core::Ball* FindBall() const;
  Velt::Core::Rotator* FindTower() const;
  bool BallInsideARing() const;
  // Taps away a message card covering the screen; true while busy with it.
  bool DismissMessage();
  void StartDrag(float degrees);
  void ContinueDrag();

  std::optional<Drag> m_drag;
  mutable engine::Ref<Velt::Core::Ball> m_ball;
  mutable engine::Ref<Velt::Core::Rotator> m_tower;
  int m_waitFrames = 0;
};

// Where a finger drags, in screen pixels, to turn `tower` by `degrees`: from
// near one edge, at a height where neither end is on an interface element.
struct TowerDrag {
  float fromX;
  float toX;
  float y;
};
// None when the tower does not turn for drags.
std::optional<TowerDrag> DragToTurn(const Velt::Core::Rotator& tower, float degrees);

// The highest standing ring of `tower` whose plane is below the ball: where
// the ball lands next; null when there is none.
Velt::Core::GroundSet* RingBelow(const Velt::Core::Ball& ball, const Velt::Core::Rotator& tower);
// Degrees the tower must turn to bring the middle of `piece`, a piece of one
// of its rings, under the ball.
float TurnToBringUnderBall(const Velt::Core::Ball& ball, const engine::SceneObject& piece);

// The level opens with a hint card over the screen; a player taps its OK
// button before playing. Taps it when it is up; false when there is none.
bool TapHintCardOk();
// Frames the card takes to leave after the tap (half a second, and a little).
inline constexpr int kHintCardLeaveFrames = 45;

// Plays the loaded game scene until the finish, a death or `maxSeconds` of
// game time, stepping `runtime` at 60 frames per second; `afterFrame`, when
// given, sees the scene after every frame.
RunSummary PlayLevel(engine::Runtime& runtime, int level, double maxSeconds = 180.0,
                     const std::function<void()>& afterFrame = {});

std::string FormatSummary(const RunSummary& summary);

}  // namespace autoplay
