#pragma once
// How deep the ball lies in the standing safe pieces near it, seen after
// every physics step, on a model of its own: a piece is the exact annular
// sector its RingPieceShape names (round arcs, flat ends), not the
// collider's hull the ball's own rule reads, so the probe shares no
// geometry with what it checks.
#include <vector>

#include "engine/runtime/engine.h"
#include "game/core/ring_piece_shape.h"

namespace pieceprobe {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;  // the game's frames
inline constexpr float kBallRadius = 0.25f;           // the game's ball

// Counts the physics steps, so that the probe looks after each one.
class StepCount : public engine::Component {
 public:
  int steps = 0;

 protected:
  void OnPhysicsStep() override { ++steps; }
};

// Deeper than this (two fifths of the ball's radius) for two physics steps
// in a row, the ball has sunk into the piece: a landing's one-step overlap,
// which the next step lifts out, stays under it.
inline constexpr float kSunkDepth = 0.1f;

// How far a ball of `radius` centred at `centre` (world) reaches into the
// piece: its radius less the distance from its centre to the piece's solid
// (negative inside it); 0 or less when it is clear.
float DepthIn(const engine::SceneObject& piece, const Velt::Core::RingPieceShape& shape, const engine::Vec3& centre,
              float radius);

// The safe pieces still standing in the tower (tagged "Ground", shaped, not
// broken off) whose plane lies within `reach` of height `y`.
std::vector<engine::SceneObject*> StandingSafePieces(float y, float reach);

struct Verdict {
  bool sank = false;          // sank into a piece (see kSunkDepth)
  bool fellThrough = false;   // sank in with its centre above the piece's middle, came out below it
  bool centreInside = false;  // its centre inside a piece after a step
  float deepest = 0.0f;
};

class OverlapProbe {
 public:
  // After a physics step: the ball's centre and radius.
  void See(const engine::Vec3& centre, float radius);
  const Verdict& Result() const { return m_verdict; }

 private:
  struct Sinking {
    const engine::SceneObject* piece;
    int steps;
    bool enteredAboveMiddle;
  };
  std::vector<Sinking> m_sinking;
  Verdict m_verdict;
};

}  // namespace pieceprobe
