#pragma once
// A simulated player: looks at the screen every frame (ScreenView), decides
// where the tower should turn, and turns it with one finger through the
// input layer, as a person with a reaction time, an aim error and a drag
// speed would. It knows what a player learns in a few levels: the ball falls
// through a gap it fits in, bounces on safe pieces, dies on glass; and, as
// its traits say, it looks at the ring under the next one before it chooses
// a gap, waits for the bounce, or looks away for a moment after a drag.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "tools/playtest/screen_view.h"

namespace playtest {

struct PlayerTraits {
  std::string name;
  // From seeing that the tower must turn to the finger's first move.
  float reactionSeconds = 0.3f;
  // Standard deviation of where a turn ends, around where it was meant to.
  float aimErrorDegrees = 6.0f;
  // How fast the finger turns the tower; 0: the player never drags, and
  // infinity: a whole turn in one frame.
  float dragDegreesPerSecond = 600.0f;
  // Rings below the next one that weigh in the choice of a gap (0 or 1).
  int lookahead = 1;
  // With the ball coming down onto a safe piece, waits for it to bounce
  // and turns while it rises (or lies still), rather than sweeping the ring
  // under it as it lands (glass swept under a landing ball kills it). Glass
  // under the ball is turned away at once, whatever the ball does.
  bool waitsForTheBounce = false;
  // Never starts a turn while the ball is level with a ring (a turn then can
  // sweep a piece into the ball's side). Players do not know this.
  bool waitsClearOfRings = false;
  // Sees nothing new for its reaction time after each drag ends (its eyes
  // were on its finger): it cannot correct a turn at once.
  bool blindAfterDrag = false;
  // Turns to the middle of the nearest gap whenever no gap is under the
  // ball, weighing nothing else (how long the turn is, what it lands on).
  bool turnsToNearestGap = false;

  static PlayerTraits Skilled();
  static PlayerTraits Average();
  static PlayerTraits Casual();
  // No delay, no error, instant turns, and the care above: wins whatever
  // tower a player can win.
  static PlayerTraits Perfect();
  // Taps the hint card away and never touches the tower again.
  static PlayerTraits Still();
  // Slow to react, and then turns to the nearest gap at once, looking
  // neither ahead nor at the bounce: a player unlike the presets, for a
  // second view of a curve tuned with them.
  static PlayerTraits Hasty();
};

// Why a run ended in a death, as the player's own record tells it.
enum class DeathCause : unsigned char {
  None,
  Late,     // it saw glass under the ball and had not turned it away in time
  Misaim,   // its last turn ended with glass under the ball
  Turning,  // a turn from a safe place swept glass into the ball, or under it
};

class PlayerModel {
 public:
  // `seed` draws the aim errors; the same seed and screens give the same play.
  PlayerModel(PlayerTraits traits, uint64_t seed);

  // Once per frame before Runtime::Step: what it sees at `now` (game
  // seconds) and the frame's length. Feeds its finger to engine::Input.
  void Think(const ScreenView& view, double now, float frameSeconds);

  // Why the ball died, were it to die now.
  DeathCause CauseOfDeathNow() const;
  const PlayerTraits& Traits() const { return m_traits; }

 private:
  struct Plan {
    float turn = 0.0f;  // degrees the tower should turn (+: pieces move to larger angles)
    float cost = 0.0f;
    bool urgent = false;  // glass under the ball
  };
  struct Drag {
    enum class Phase { Moving, Lifting };
    float toX = 0.0f;  // screen pixels
    float y = 0.0f;
    float x = 0.0f;  // where the finger is now
    float pixelsPerSecond = 0.0f;
    Phase phase = Phase::Moving;
    bool awayFromGlass = false;  // begun with glass under the ball
  };

  // The cost of the tower turned by `turn` from where it stands now.
  float Cost(const ScreenView& view, float turn) const;
  // Where it would turn to; none when nothing is to be done. `stuck`: the
  // ball has lain still where it should move.
  std::optional<Plan> Choose(const ScreenView& view, bool stuck) const;
  bool DismissHintCard();
  void StartDrag(float degrees, bool awayFromGlass);
  void ContinueDrag(double now, float frameSeconds);

  PlayerTraits m_traits;
  std::mt19937_64 m_random;
  int m_hintCardFrames = 0;  // frames the tapped card still takes to leave
  std::optional<Drag> m_drag;
  double m_now = 0.0;
  std::optional<float> m_lastBallY;  // where it saw the ball a frame ago
  double m_ballStillSeconds = 0.0;
  double m_lastTurnEnded = -1.0;
  double m_blindUntil = -1.0;  // sees nothing new before then
  bool m_lastTurnAwayFromGlass = false;
  bool m_judgeLastTurn = false;        // look at what the last turn left under the ball
  std::optional<double> m_needSeenAt;  // since when it has seen that it must turn
  float m_needRingY = 0.0f;            // the ring it was about then
  bool m_lastTurnEndedOnDanger = false;
  float m_lastTurnRingY = 0.0f;
};

}  // namespace playtest
