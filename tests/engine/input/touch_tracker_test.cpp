// The phase rules of the per-frame snapshot, on the tracker alone.
#include "engine/input/touch_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TouchPhase;
using Kind = engine::TouchTracker::EventKind;

// One event to push. There is no y, because the phase tests feed 0 for it and tell positions apart
// by x alone.
struct Fed {
  Kind kind;
  int finger;
  float x;
};

char Letter(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return 'B';
    case TouchPhase::Moved: return 'M';
    case TouchPhase::Stationary: return 'S';
    case TouchPhase::Ended: return 'E';
    case TouchPhase::Cancelled: return 'C';
  }
  // Reached only by a value that is none of the enumerators. With no default in the switch, a
  // compiler can warn when a new phase is not handled.
  return '?';
}

// "B0@10 M1@30" : phase, finger, x position, for every touch of the snapshot.
std::string Snapshot(const engine::TouchTracker& tracker) {
  std::string out;
  for (const engine::Touch& t : tracker.Touches()) {
    if (!out.empty()) out += ' ';
    // The cast drops any fraction, which keeps the text short; the table uses whole positions so
    // that nothing is lost.
    out += Letter(t.phase) + std::to_string(t.fingerId) + '@' + std::to_string(static_cast<int>(t.position.x));
  }
  return out;
}

// Both lists have one entry per Advance. An empty inner list is a frame without events, and an
// empty string is a snapshot without touches.
struct PhaseCase {
  const char* why;
  std::vector<std::vector<Fed>> frames;  // events fed before each Advance
  std::vector<std::string> expected;     // the snapshot after each Advance
};

// Events queue up per finger and an Advance shows at most one edge of each. With down at 10, up
// and down at 70 pushed together, the first Advance takes the down (B0@10), the second the up
// (E0@10), the third the new down (B0@70), and the fourth finds nothing left (S0@70). Moves are
// merged up to the next edge, but do not join a down that was queued before them. Touches are
// listed in the order the fingers went down, so finger 1 precedes finger 0 in the last case.
const PhaseCase kPhaseCases[] = {
    {"a drag: begins, moves, rests, moves, ends, then is gone",
     {{{Kind::Down, 0, 10}}, {{Kind::Move, 0, 20}}, {}, {{Kind::Move, 0, 35}}, {{Kind::Up, 0, 35}}, {}},
     {"B0@10", "M0@20", "S0@20", "M0@35", "E0@35", ""}},
    {"a tap between two frames is not lost: Began, then Ended",
     {{{Kind::Down, 0, 10}, {Kind::Up, 0, 10}}, {}, {}},
     {"B0@10", "E0@10", ""}},
    {"moves right after the down wait, so the press point stays where the finger landed",
     {{{Kind::Down, 0, 10}, {Kind::Move, 0, 50}}, {}},
     {"B0@10", "M0@50"}},
    {"down, up, down in one frame: every edge shows, one per frame",
     {{{Kind::Down, 0, 10}, {Kind::Up, 0, 10}, {Kind::Down, 0, 70}}, {}, {}, {}},
     {"B0@10", "E0@10", "B0@70", "S0@70"}},
    {"moves collapse into the lift: Ended at the last position",
     {{{Kind::Down, 0, 10}}, {{Kind::Move, 0, 20}, {Kind::Move, 0, 30}, {Kind::Up, 0, 40}}},
     {"B0@10", "E0@40"}},
    {"a move back to where the finger was is no move",
     {{{Kind::Down, 0, 10}}, {{Kind::Move, 0, 60}, {Kind::Move, 0, 10}}},
     {"B0@10", "S0@10"}},
    {"a cancelled touch shows Cancelled once, then is gone",
     {{{Kind::Down, 0, 10}}, {{Kind::Cancel, 0, 0}}, {}},
     {"B0@10", "C0@10", ""}},
    {"fingers are independent: one taps while the other drags",
     {{{Kind::Down, 1, 100}},
      {{Kind::Down, 0, 10}, {Kind::Up, 0, 10}, {Kind::Move, 1, 120}},
      {{Kind::Move, 1, 140}},
      {}},
     {"B1@100", "M1@120 B0@10", "M1@140 E0@10", "S1@140"}},
};

TEST(InputTouchTracker, PhasesFollowTheFingerOneEdgePerFrame) {
  for (const PhaseCase& c : kPhaseCases) {
    SCOPED_TRACE(c.why);
    // A tracker for each case, since some cases end with a finger still down.
    engine::TouchTracker tracker;
    // Must stop the test on a mismatch, because the loop below indexes expected by the frame
    // number.
    ASSERT_EQ(c.frames.size(), c.expected.size());
    for (size_t f = 0; f < c.frames.size(); ++f) {
      // A refused event would leave the snapshot wrong for a reason unrelated to phases, so each
      // push has to be accepted first.
      for (const Fed& e : c.frames[f]) ASSERT_TRUE(tracker.Push(e.kind, e.finger, {e.x, 0.0f}));
      tracker.Advance();
      EXPECT_EQ(Snapshot(tracker), c.expected[f]) << "frame " << f;
    }
  }
}

TEST(InputTouchTracker, DeltaIsTheMoveSinceTheLastFrame) {
  engine::TouchTracker tracker;
  ASSERT_TRUE(tracker.Push(Kind::Down, 3, {100.0f, 200.0f}));
  // Queued behind the down, this move is not part of the first Advance. It needs one of its own
  // before the moves to be measured are pushed.
  ASSERT_TRUE(tracker.Push(Kind::Move, 3, {100.0f, 200.0f}));
  tracker.Advance();
  EXPECT_EQ(tracker.Touches()[0].deltaPosition, engine::Vec2(0.0f)) << "no delta on Began";

  tracker.Advance();  // the queued move, to the same place
  ASSERT_TRUE(tracker.Push(Kind::Move, 3, {130.0f, 190.0f}));
  ASSERT_TRUE(tracker.Push(Kind::Move, 3, {150.0f, 180.0f}));
  tracker.Advance();
  // Measured from the position of the last frame: 150 - 100 = 50 and 180 - 200 = -20. The stop at
  // (130, 190) is not seen on its own.
  EXPECT_EQ(tracker.Touches()[0].deltaPosition, engine::Vec2(50.0f, -20.0f)) << "moves of one frame add up";

  // The up has a position of its own, so the finger still travels 160 - 150 = 10 in the frame that
  // ends it.
  ASSERT_TRUE(tracker.Push(Kind::Up, 3, {160.0f, 180.0f}));
  tracker.Advance();
  EXPECT_EQ(tracker.Touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(tracker.Touches()[0].deltaPosition, engine::Vec2(10.0f, 0.0f)) << "the lift carries its last move";
}

// Push answers at once and judges an event by the state the finger will have after everything
// already queued. That is why the second up is refused although no Advance has applied the first.
TEST(InputTouchTracker, RefusesEventsThatDoNotFitTheFinger) {
  engine::TouchTracker tracker;
  EXPECT_FALSE(tracker.Push(Kind::Move, 0, {1.0f, 1.0f})) << "move of a finger that is not down";
  EXPECT_FALSE(tracker.Push(Kind::Up, 0, {1.0f, 1.0f}));
  EXPECT_FALSE(tracker.Push(Kind::Cancel, 0, {}));
  ASSERT_TRUE(tracker.Push(Kind::Down, 0, {1.0f, 1.0f}));
  EXPECT_FALSE(tracker.Push(Kind::Down, 0, {2.0f, 2.0f})) << "second down of the same finger";
  // Queued but not yet applied events count: the up fits before any Advance.
  EXPECT_TRUE(tracker.Push(Kind::Up, 0, {1.0f, 1.0f}));
  EXPECT_FALSE(tracker.Push(Kind::Up, 0, {1.0f, 1.0f}));
  tracker.Advance();
  // The refused down at 2 left no trace, and the accepted up is still waiting for the next
  // Advance, so only the first down shows.
  EXPECT_EQ(Snapshot(tracker), "B0@1");
}

}  // namespace
