#pragma once
// Turns a stream of finger events into one touch snapshot per frame.
//
// Events wait until the next Advance(), which makes the snapshot of the
// frame that follows. A finger takes at most one of down, up or cancel per
// frame; whatever it did after that waits for the next frame, so a tap that
// went down and up between two frames still shows Began, then Ended. Moves
// in between collapse into one Moved with the summed delta.
#include <optional>
#include <vector>

#include "engine/input/touch.h"
#include "engine/runtime/math.h"

namespace engine {

class TouchTracker {
 public:
  enum class EventKind { Down, Move, Up, Cancel };

  // Queues an event. Returns false, leaving the queue as it was, when the
  // event does not fit the finger as the queued events leave it: a down for
  // a finger that is down, or a move, up or cancel for one that is not.
  [[nodiscard]] bool Push(EventKind kind, int fingerId, Vec2 position);
  // Where the finger is once every queued event is applied; nullopt when it is not down.
  std::optional<Vec2> FedPosition(int fingerId) const;
  // Makes the next frame's snapshot from the queued events.
  void Advance();
  void Clear();

  const std::vector<Touch>& Touches() const { return m_touches; }

 private:
  struct Event {
    EventKind kind;
    int fingerId;
    Vec2 position;
  };

  Touch* FindTouch(int fingerId);
  struct FedFinger {
    int fingerId;
    Vec2 position;
  };
  FedFinger* FindFed(int fingerId);
  void Apply(const Event& event, std::vector<int>& settledFingers);

  std::vector<Event> m_queue;
  std::vector<Touch> m_touches;       // the current snapshot, in the order the fingers went down
  std::vector<Vec2> m_lastPositions;  // per touch: its position in the previous snapshot
  std::vector<FedFinger> m_fed;       // fingers that are down once every queued event is applied
};

}  // namespace engine
