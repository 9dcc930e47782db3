#pragma once
// Watches which colliders touch, solver tick by solver tick, and turns the
// changes into contact begin / contact end / trigger enter events.
//
// Bullet's touching pairs are read inside its tick, since a short bounce can
// begin and end within one fixed step cut into several ticks. Events wait
// until the step is over and then go to both objects: a handler may destroy
// either object or add and remove bodies, which Bullet cannot take mid-step.
//
// For the receiving side, a contact point lies on the surface it hit, the
// normal points from that surface toward the receiver, and relativeVelocity
// is the other side's velocity minus the receiver's, both as they were at
// the start of the tick.
#include <cstdint>
#include <vector>

#include "engine/runtime/contact.h"
#include "engine/runtime/object.h"

class btCollisionObject;
class btDispatcher;

namespace engine {

class Collider;
class Runtime;
class SceneObject;

// What a Bullet collision object's user pointer holds, by its user index.
enum class CollisionOwner : int { Collider = 1, Body = 2, GroupPart = 3 };

class ContactTracker {
 public:
  // Reads the touching pairs after one solver tick and queues what changed.
  void ReadTick(btDispatcher& dispatcher);
  // Hands the queued events to both objects of each, in the order the ticks
  // saw them and, within a tick, by the colliders' creation order.
  void Deliver(Runtime& runtime);
  size_t TouchingCount() const { return m_touching.size(); }

 private:
  struct Side {
    uint64_t sequence = 0;
    Ref<SceneObject> object;      // the collider's object
    Ref<SceneObject> bodyObject;  // its body's object when that is another one
    bool trigger = false;
    Vec3 velocity{0.0f};
  };
  struct PointPair {
    Vec3 onA{0.0f}, onB{0.0f};
    Vec3 normalOnB{0.0f};  // from B's surface toward A
  };
  struct Touch {
    Side a, b;  // a has the lower sequence
    std::vector<PointPair> points;
  };
  enum class EventKind { Begin, End, TriggerEnter, TriggerExit };
  struct Event {
    EventKind kind;
    Touch touch;
  };

  static Collider* ColliderOf(const btCollisionObject& object, int childIndex);
  static Side SideOf(const Collider& collider);
  static void DeliverTo(Runtime& runtime, EventKind kind, const Side& receiver, const Side& other,
                        const std::vector<ContactPoint>& points);
  void QueueChanges(std::vector<Touch>&& now);

  std::vector<Touch> m_touching;  // sorted by (a.sequence, b.sequence)
  std::vector<Event> m_pending;
};

}  // namespace engine
