#include "physics/physics_world.h"

#include <algorithm>
#include <cassert>

#include "physics/bullet_math.h"
#include "physics/collider.h"
#include "physics/rigid_body.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace engine {

// [SECTION] Bullet objects and the world's lifetime

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

namespace {
std::unique_ptr<PhysicsWorld> g_world;

// Held by the runtime's physics hook. The runtime frees its hooks after it
// has destroyed every object, so the world goes with it, empty.
struct WorldLease {
  ~WorldLease() { g_world.reset(); }
};

btTransform LocalPose(const Vec3& position, const Quat& rotation, const Vec3& bodyPosition, const Quat& bodyRotation) {
  const Quat toBody = glm::inverse(bodyRotation);
  return ToBullet(toBody * (position - bodyPosition), toBody * rotation);
}
}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
  if (!g_world) {
    g_world.reset(new PhysicsWorld());
    auto lease = std::make_shared<WorldLease>();
    Runtime::Current().AddHook(FramePhase::PhysicsStep,
                               [lease] { g_world->Step(Runtime::Current().Time().fixedDeltaTime); });
  }
  return *g_world;
}

PhysicsWorld::PhysicsWorld() : m_bullet(std::make_unique<Bullet>()) {
  btDiscreteDynamicsWorld& world = m_bullet->world;
  world.setGravity(ToBullet(m_gravity));
  // Hundreds of scenery pieces stand still between turns of the tower; their
  // bounds are refreshed when they move (SyncStandalone), not every tick.
  world.setForceUpdateAllAabbs(false);
  world.setInternalTickCallback(
      [](btDynamicsWorld* w, btScalar) { static_cast<PhysicsWorld*>(w->getWorldUserInfo())->BeforeTick(); }, this,
      true);
  world.setInternalTickCallback(
      [](btDynamicsWorld* w, btScalar) { static_cast<PhysicsWorld*>(w->getWorldUserInfo())->AfterTick(); }, this,
      false);
}

PhysicsWorld::~PhysicsWorld() {
  assert(m_bodies.empty() && m_standalone.empty() &&
         "physics world freed with objects in it; was a body or collider freed without OnDisable?");
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
  m_gravity = gravity;
  m_bullet->world.setGravity(ToBullet(gravity));
  for (RigidBody* body : m_bodies) RefreshBody(*body);
}

void PhysicsWorld::SetSubsteps(int substeps) {
  if (substeps < 1) {
    LogWarning("physics", "substeps " + std::to_string(substeps) + " is not a positive count; using 1");
    substeps = 1;
  }
  m_substeps = substeps;
}

// [SECTION] Colliders

void PhysicsWorld::AddCollider(Collider& collider) {
  assert(!collider.m_inWorld && "collider added twice; OnEnable without OnDisable?");
  collider.m_inWorld = true;
  collider.m_shape = collider.BuildShape();
  if (collider.m_shape) Place(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  Unplace(collider);
  collider.m_shape.reset();
  collider.m_inWorld = false;
}

RigidBody* PhysicsWorld::BodyFor(const Collider& collider) const {
  for (const SceneObject* o = &collider.Owner(); o; o = o->Parent())
    if (RigidBody* body = o->GetComponent<RigidBody>(); body && body->m_inWorld) return body;
  return nullptr;
}

void PhysicsWorld::Place(Collider& collider) {
  RigidBody* body = BodyFor(collider);
  if (body && !collider.m_isTrigger) {
    AttachToBody(collider, *body);
    return;
  }
  // Scenery, and triggers: a trigger on a body rides along with its object.
  collider.m_body = body;
  collider.m_applied = collider.ReadScenePose();
  collider.m_shape->setLocalScaling(ToBullet(collider.m_applied.scaling));
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(collider.m_shape.get());
  object->setUserPointer(&collider);
  object->setUserIndex(static_cast<int>(CollisionOwner::Collider));
  object->setWorldTransform(ToBullet(collider.m_applied.position, collider.m_applied.rotation));
  if (collider.m_isTrigger)
    object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // Bullet multiplies both sides' values; scenery's are neutral so that a
  // body's own friction and bounciness apply against it.
  object->setFriction(1.0f);
  object->setRestitution(1.0f);
  // Scenery meets only bodies; a trigger riding a body also meets scenery.
  const int group = body ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
  const int mask = body ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
  m_bullet->world.addCollisionObject(object.get(), group, mask);
  collider.m_standalone = std::move(object);
  m_standalone.push_back(&collider);
}

void PhysicsWorld::Unplace(Collider& collider) {
  if (collider.m_standalone) {
    m_bullet->world.removeCollisionObject(collider.m_standalone.get());
    collider.m_standalone.reset();
    std::erase(m_standalone, &collider);
    collider.m_body = nullptr;
  } else if (collider.m_body) {
    DetachFromBody(collider);
  }
}

void PhysicsWorld::AttachToBody(Collider& collider, RigidBody& body) {
  collider.m_applied = collider.ReadScenePose();
  collider.m_shape->setLocalScaling(ToBullet(collider.m_applied.scaling));
  const Transform& t = body.GetTransform();
  body.m_compound->addChildShape(
      LocalPose(collider.m_applied.position, collider.m_applied.rotation, t.Position(), t.Rotation()),
      collider.m_shape.get());
  body.m_colliders.push_back(&collider);
  collider.m_body = &body;
  RefreshBody(body);
}

void PhysicsWorld::DetachFromBody(Collider& collider) {
  RigidBody& body = *collider.m_body;
  auto& list = body.m_colliders;
  const auto it = std::find(list.begin(), list.end(), &collider);
  assert(it != list.end() && "collider not in its body's list; attached behind the world's back?");
  const auto index = static_cast<size_t>(it - list.begin());
  // Bullet moves the last child into the freed slot; the list does the same.
  body.m_compound->removeChildShapeByIndex(static_cast<int>(index));
  body.m_compound->recalculateLocalAabb();
  list[index] = list.back();
  list.pop_back();
  collider.m_body = nullptr;
  RefreshBody(body);
}

// Moves every collider under `around` to where it now belongs.
void PhysicsWorld::ReplaceColliders(RigidBody& around) {
  for (Collider* collider : around.Owner().GetComponentsInChildren<Collider>(true)) {
    if (!collider->m_inWorld || !collider->m_shape || BodyFor(*collider) == collider->m_body) continue;
    Unplace(*collider);
    Place(*collider);
  }
}

// [SECTION] Bodies

void PhysicsWorld::AddBody(RigidBody& body) {
  assert(!body.m_inWorld && "body added twice; OnEnable without OnDisable?");
  body.m_inWorld = true;
  const Transform& t = body.GetTransform();
  const btTransform pose = ToBullet(t.Position(), t.Rotation());
  body.m_body->setWorldTransform(pose);
  body.m_body->setInterpolationWorldTransform(pose);
  body.m_writtenPosition = t.Position();
  body.m_writtenRotation = t.Rotation();
  m_bodies.push_back(&body);
  ReplaceColliders(body);
  RefreshBody(body);
}

void PhysicsWorld::RemoveBody(RigidBody& body) {
  body.m_inWorld = false;
  if (body.m_body->isInWorld()) m_bullet->world.removeRigidBody(body.m_body.get());
  std::erase(m_bodies, &body);
  ReplaceColliders(body);
}

void PhysicsWorld::RefreshBody(RigidBody& body) {
  btRigidBody& rb = *body.m_body;
  if (rb.isInWorld()) m_bullet->world.removeRigidBody(&rb);
  body.ApplySettings(m_gravity);
  if (body.m_inWorld) m_bullet->world.addRigidBody(&rb);
}

// [SECTION] Fixed step

void PhysicsWorld::Step(float seconds) {
  for (Collider* collider : m_standalone) SyncStandalone(*collider);
  for (RigidBody* body : m_bodies) SyncBody(*body);
  const float tick = seconds / static_cast<float>(m_substeps);
  for (int i = 0; i < m_substeps; ++i) m_bullet->world.stepSimulation(tick, 0);
  for (RigidBody* body : m_bodies) WriteBack(*body);
  m_contacts.Deliver(Runtime::Current());
}

void PhysicsWorld::SyncStandalone(Collider& collider) {
  const Collider::ScenePose pose = collider.ReadScenePose();
  if (pose == collider.m_applied) return;
  if (pose.scaling != collider.m_applied.scaling) collider.m_shape->setLocalScaling(ToBullet(pose.scaling));
  collider.m_standalone->setWorldTransform(ToBullet(pose.position, pose.rotation));
  m_bullet->world.updateSingleAabb(collider.m_standalone.get());
  collider.m_applied = pose;
}

void PhysicsWorld::SyncBody(RigidBody& body) {
  const Transform& t = body.GetTransform();
  const Vec3 position = t.Position();
  const Quat rotation = t.Rotation();
  btRigidBody& rb = *body.m_body;
  if (body.m_isKinematic) {
    // Bullet derives the kinematic body's velocity from this move.
    rb.setWorldTransform(ToBullet(position, rotation));
  } else if (position != body.m_writtenPosition || rotation != body.m_writtenRotation) {
    // Code moved the object since the last step: the body jumps there.
    rb.setWorldTransform(ToBullet(position, rotation));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
  }
  // A collider's scale follows its object's (a squashed ball, a grown piece).
  for (size_t i = 0; i < body.m_colliders.size(); ++i) {
    Collider& collider = *body.m_colliders[i];
    const Collider::ScenePose pose = collider.ReadScenePose();
    if (pose.scaling == collider.m_applied.scaling) continue;
    collider.m_shape->setLocalScaling(ToBullet(pose.scaling));
    body.m_compound->updateChildTransform(static_cast<int>(i),
                                          LocalPose(pose.position, pose.rotation, position, rotation));
    collider.m_applied = pose;
  }
}

void PhysicsWorld::WriteBack(RigidBody& body) {
  body.m_pendingForce = Vec3(0.0f);
  if (body.m_isKinematic) return;
  const btTransform& pose = body.m_body->getWorldTransform();
  Transform& t = body.GetTransform();
  t.SetPosition(FromBullet(pose.getOrigin()));
  t.SetRotation(FromBullet(pose.getRotation()));
  // Read back, not the values given: a parent's transform rounds them.
  body.m_writtenPosition = t.Position();
  body.m_writtenRotation = t.Rotation();
}

void PhysicsWorld::BeforeTick() {
  for (RigidBody* body : m_bodies) {
    body->m_velocityBeforeTick = body->Velocity();
    body->ApplyPendingForces();
  }
}

void PhysicsWorld::AfterTick() { m_contacts.ReadTick(m_bullet->dispatcher); }

}  // namespace engine
