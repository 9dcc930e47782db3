#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <cassert>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/scenery_group.h"
#include "engine/runtime/runtime.h"

namespace engine {

namespace {
// Bullet keeps manifold points a little apart from the surfaces; a resting
// body hovers within about a millimetre of them from tick to tick. Points up
// to this far apart count as touching, so resting contact does not flicker.
constexpr float kTouchDistance = 0.01f;

bool KeyLess(uint64_t a0, uint64_t b0, uint64_t a1, uint64_t b1) { return a0 != a1 ? a0 < a1 : b0 < b1; }
}  // namespace

Collider* ContactTracker::ColliderOf(const btCollisionObject& object, int childIndex) {
  void* owner = object.getUserPointer();
  switch (static_cast<CollisionOwner>(object.getUserIndex())) {
    case CollisionOwner::Collider: return static_cast<Collider*>(owner);
    case CollisionOwner::Body: {
      const auto& colliders = static_cast<RigidBody*>(owner)->m_colliders;
      if (colliders.empty()) return nullptr;
      assert(childIndex < static_cast<int>(colliders.size()) && "compound child index past the body's colliders");
      return colliders[static_cast<size_t>(std::max(childIndex, 0))];
    }
    case CollisionOwner::GroupPart: {
      const auto& members = static_cast<SceneryPart*>(owner)->members;
      assert(childIndex >= 0 && childIndex < static_cast<int>(members.size()) &&
             "contact on a group's compound without a child index within it");
      return members[static_cast<size_t>(childIndex)];
    }
  }
  assert(false && "a Bullet object without an owner was added to the world; add shapes through colliders");
  return nullptr;
}

ContactTracker::Side ContactTracker::SideOf(const Collider& collider) {
  Side side;
  side.sequence = collider.m_sequence;
  side.object = &collider.Owner();
  side.trigger = collider.m_isTrigger;
  if (RigidBody* body = collider.m_body) {
    side.velocity = body->m_velocityBeforeTick;
    if (&body->Owner() != &collider.Owner()) side.bodyObject = &body->Owner();
  }
  return side;
}

void ContactTracker::ReadTick(btDispatcher& dispatcher) {
  std::vector<Touch> now;
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      // Most points Bullet keeps lie apart, within its breaking distance;
      // dropped here before their colliders are looked up.
      if (point.getDistance() > kTouchDistance) continue;
      Collider* c0 = ColliderOf(*manifold.getBody0(), point.m_index0);
      Collider* c1 = ColliderOf(*manifold.getBody1(), point.m_index1);
      if (!c0 || !c1 || c0 == c1 || (c0->m_isTrigger && c1->m_isTrigger)) continue;
      const bool trigger = c0->m_isTrigger || c1->m_isTrigger;
      // Triggers have no response to keep them apart: their overlap is exact.
      if (point.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
      // m_normalWorldOnB points from body 1's surface toward body 0.
      PointPair pair{FromBullet(point.getPositionWorldOnA()), FromBullet(point.getPositionWorldOnB()),
                     FromBullet(point.m_normalWorldOnB)};
      if (c1->m_sequence < c0->m_sequence) {
        std::swap(c0, c1);
        std::swap(pair.onA, pair.onB);
        pair.normalOnB = -pair.normalOnB;
      }
      now.push_back({SideOf(*c0), SideOf(*c1), {pair}});
    }
  }
  std::stable_sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) {
    return KeyLess(x.a.sequence, x.b.sequence, y.a.sequence, y.b.sequence);
  });
  // One entry per pair of colliders, with all its points.
  std::vector<Touch> merged;
  for (Touch& t : now) {
    if (!merged.empty() && merged.back().a.sequence == t.a.sequence && merged.back().b.sequence == t.b.sequence)
      merged.back().points.push_back(t.points.front());
    else merged.push_back(std::move(t));
  }
  QueueChanges(std::move(merged));
}

// A tick's trigger exits come after its other events: an object moving from
// one trigger into the next in the same tick is in the second before it is
// out of the first, as it is in space (the two overlap it then).
void ContactTracker::QueueChanges(std::vector<Touch>&& now) {
  std::vector<Event> exits;
  size_t i = 0, j = 0;
  while (i < now.size() || j < m_touching.size()) {
    const bool takeNew =
        j == m_touching.size() || (i < now.size() && KeyLess(now[i].a.sequence, now[i].b.sequence,
                                                             m_touching[j].a.sequence, m_touching[j].b.sequence));
    const bool takeOld =
        i == now.size() || (j < m_touching.size() && KeyLess(m_touching[j].a.sequence, m_touching[j].b.sequence,
                                                             now[i].a.sequence, now[i].b.sequence));
    if (takeNew) {
      const bool trigger = now[i].a.trigger || now[i].b.trigger;
      m_pending.push_back({trigger ? EventKind::TriggerEnter : EventKind::Begin, now[i]});
      ++i;
    } else if (takeOld) {
      Touch ended = m_touching[j++];
      ended.points.clear();
      if (ended.a.trigger || ended.b.trigger) exits.push_back({EventKind::TriggerExit, std::move(ended)});
      else m_pending.push_back({EventKind::End, std::move(ended)});
    } else {
      ++i, ++j;  // still touching
    }
  }
  m_touching = std::move(now);
  for (Event& exit : exits) m_pending.push_back(std::move(exit));
}

void ContactTracker::Deliver(Runtime& runtime) {
  // Taken out first, so the list walked is never the one a step fills.
  std::vector<Event> events;
  events.swap(m_pending);
  for (const Event& e : events) {
    std::vector<ContactPoint> forA, forB;
    for (const PointPair& p : e.touch.points) {
      forA.push_back({p.onB, p.normalOnB});
      forB.push_back({p.onA, -p.normalOnB});
    }
    DeliverTo(runtime, e.kind, e.touch.a, e.touch.b, forA);
    DeliverTo(runtime, e.kind, e.touch.b, e.touch.a, forB);
  }
}

void ContactTracker::DeliverTo(Runtime& runtime, EventKind kind, const Side& receiver, const Side& other,
                               const std::vector<ContactPoint>& points) {
  for (const Ref<SceneObject>& target : {receiver.object, receiver.bodyObject}) {
    SceneObject* object = target.Get();
    if (!object) continue;  // never set, or destroyed by an earlier handler
    switch (kind) {
      case EventKind::Begin:
        runtime.DeliverContact(*object, Runtime::kContactBegin,
                               {other.object, points, other.velocity - receiver.velocity});
        break;
      case EventKind::End:
        runtime.DeliverContact(*object, Runtime::kContactEnd, {other.object, {}, other.velocity - receiver.velocity});
        break;
      case EventKind::TriggerEnter: runtime.DeliverContact(*object, Runtime::kTriggerEnter, {other.object}); break;
      case EventKind::TriggerExit: runtime.DeliverContact(*object, Runtime::kTriggerExit, {other.object}); break;
    }
  }
}

}  // namespace engine
