#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_group.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/scenery_group.h"
#include "engine/runtime/log.h"
#include "engine/runtime/runtime.h"

namespace engine {

// [SECTION] Bullet objects and the world's lifetime

namespace {
// Bullet's default pools hold 4,096 contact manifolds and as many collision
// algorithms, zeroed up front: 3 MB and a few milliseconds at every scene
// load. A scene here keeps a few dozen; past the pools Bullet allocates.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}
}  // namespace

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration{PoolSizes()};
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

// Broadphase filters. Scenery meets only bodies. A trigger has a filter
// group of its own and meets everything but triggers (a trigger riding a
// body also meets scenery): a pair of triggers reports nothing
// (ContactTracker skips it), yet Bullet would test it shape against shape:
// each flying piece of a broken ring carries its trigger box past the
// tower's compound of 600 of them.
struct Filter {
  int group, mask;
};

constexpr int kAll = btBroadphaseProxy::AllFilter;
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kTrigger = btBroadphaseProxy::SensorTrigger;
constexpr int kDebris = btBroadphaseProxy::DebrisFilter;

Filter FilterFor(bool trigger, bool onBody) {
  if (!trigger) return {kStatic, kAll ^ kStatic};
  return {kTrigger, onBody ? kAll ^ kTrigger : kAll ^ kStatic ^ kTrigger};
}

// Bodies as Bullet files them by default (kinematic ones with the static,
// which they do not meet), except that debris meets neither debris nor
// triggers.
Filter FilterFor(const RigidBody& body) {
  if (body.IsKinematic()) return {kStatic, kAll ^ kStatic};
  if (body.IsDebris()) return {kDebris, kAll ^ kDebris ^ kTrigger};
  return {btBroadphaseProxy::DefaultFilter, kAll};
}

// Bullet takes a shape's bounds again at every scaling, even to the scaling
// it has; a new shape has 1, which is what nearly every collider needs.
void ScaleShape(btCollisionShape& shape, const Vec3& scaling) {
  const btVector3 wanted = ToBullet(scaling);
  if (shape.getLocalScaling() != wanted) shape.setLocalScaling(wanted);
}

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
  // A moving body's broadphase box reaches one half-size ahead along its
  // motion: a falling piece then leaves its box every few ticks, not every
  // tick, and each leaving re-sorts the tree and looks for new pairs.
  m_bullet->broadphase.m_prediction = 1.0f;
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
  assert(m_bodies.empty() && m_standalone.empty() && m_groups.empty() &&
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

// BodyFor and GroupFor first look whether the world holds a body or group
// of that object at all, a few pointer compares, and only then look for the
// component: every collider of a tower is placed by walking four objects up,
// twice, and the casts over their components took 12% of building 50 rows.
RigidBody* PhysicsWorld::BodyFor(const Collider& collider) const {
  for (const SceneObject* o = &collider.Owner(); o; o = o->Parent()) {
    const bool held = std::ranges::any_of(m_bodies, [o](const RigidBody* b) { return &b->Owner() == o; });
    if (!held) continue;
    if (RigidBody* body = o->GetComponent<RigidBody>(); body && body->m_inWorld) return body;
  }
  return nullptr;
}

void PhysicsWorld::Place(Collider& collider) {
  RigidBody* body = BodyFor(collider);
  if (body && !collider.m_isTrigger) {
    AttachToBody(collider, *body);
    return;
  }
  if (!body)
    if (SceneryGroup* group = GroupFor(collider)) {
      JoinGroup(collider, *group);
      return;
    }
  // Scenery, and triggers: a trigger on a body rides along with its object.
  collider.m_body = body;
  collider.m_applied = collider.ReadScenePose();
  ScaleShape(*collider.m_shape, collider.m_applied.scaling);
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
  const Filter filter = FilterFor(collider.m_isTrigger, body != nullptr);
  m_bullet->world.addCollisionObject(object.get(), filter.group, filter.mask);
  collider.m_standalone = std::move(object);
  m_standalone.push_back(&collider);
}

void PhysicsWorld::Unplace(Collider& collider) {
  if (collider.m_standalone) {
    m_bullet->world.removeCollisionObject(collider.m_standalone.get());
    collider.m_standalone.reset();
    std::erase(m_standalone, &collider);
    collider.m_body = nullptr;
  } else if (collider.m_group) {
    LeaveGroup(collider);
  } else if (collider.m_body) {
    DetachFromBody(collider);
  }
}

void PhysicsWorld::AttachToBody(Collider& collider, RigidBody& body) {
  collider.m_applied = collider.ReadScenePose();
  ScaleShape(*collider.m_shape, collider.m_applied.scaling);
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

bool PhysicsWorld::PlacedRight(const Collider& collider) const {
  const RigidBody* body = BodyFor(collider);
  if (body != collider.m_body) return false;
  return body || GroupFor(collider) == collider.m_group;
}

// [SECTION] Collider groups

size_t PhysicsWorld::GroupedColliderCount() const {
  size_t count = 0;
  for (const auto& group : m_groups) count += group->solid.members.size() + group->triggers.members.size();
  return count;
}

void PhysicsWorld::AddGroup(ColliderGroup& owner) {
  auto group = std::make_unique<SceneryGroup>();
  group->owner = &owner;
  const Transform& t = owner.GetTransform();
  group->position = t.Position();
  group->rotation = t.Rotation();
  group->scale = t.LossyScale();
  group->seenDescendantChanges = t.DescendantChanges();
  for (SceneryPart* part : {&group->solid, &group->triggers}) {
    part->object.setCollisionShape(&part->shape);
    part->object.setUserPointer(part);
    part->object.setUserIndex(static_cast<int>(CollisionOwner::GroupPart));
    // Neutral, as for standalone scenery: the body's own values apply.
    part->object.setFriction(1.0f);
    part->object.setRestitution(1.0f);
  }
  group->triggers.object.setCollisionFlags(group->triggers.object.getCollisionFlags() |
                                           btCollisionObject::CF_NO_CONTACT_RESPONSE);
  owner.m_scenery = group.get();
  m_groups.push_back(std::move(group));
  ReplaceAllUnder(owner.Owner());
}

void PhysicsWorld::RemoveGroup(ColliderGroup& owner) {
  SceneryGroup& group = *owner.m_scenery;
  owner.m_scenery = nullptr;  // GroupFor no longer finds it
  // A destroyed tower's colliders leave one by one right after this; moving
  // hundreds of them out first would only add and remove each once more.
  if (!owner.Owner().Destroying()) ReplaceAllUnder(owner.Owner());
  group.owner = nullptr;  // from here the last collider to leave frees it
  if (group.Empty()) FreeGroup(group);
}

// Moves every collider under `root` to where it now belongs.
void PhysicsWorld::ReplaceAllUnder(SceneObject& root) {
  for (Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
    if (!collider->m_inWorld || !collider->m_shape || PlacedRight(*collider)) continue;
    Unplace(*collider);
    Place(*collider);
  }
}

void PhysicsWorld::FreeGroup(SceneryGroup& group) {
  std::erase_if(m_groups, [&group](const std::unique_ptr<SceneryGroup>& g) { return g.get() == &group; });
}

SceneryGroup* PhysicsWorld::GroupFor(const Collider& collider) const {
  auto held = [this](const SceneObject* o) {
    return std::ranges::any_of(m_groups, [o](const auto& g) { return g->owner && &g->owner->Owner() == o; });
  };
  for (const SceneObject* o = &collider.Owner(); o; o = o->Parent()) {
    if (!held(o)) continue;
    if (const ColliderGroup* group = o->GetComponent<ColliderGroup>(); group && group->m_scenery)
      return group->m_scenery;
  }
  return nullptr;
}

Collider::ScenePose PhysicsWorld::PoseInGroup(const Collider& collider, const SceneryGroup& group) const {
  Collider::ScenePose pose = collider.ReadScenePose();
  const Quat toGroup = glm::inverse(group.rotation);
  pose.position = toGroup * (pose.position - group.position);
  pose.rotation = toGroup * pose.rotation;
  return pose;
}

// The sum of the change counts from the collider's object up to, not
// including, the group's object: it differs from the stored one exactly when
// one of them was set or reparented since.
uint64_t PhysicsWorld::ChainChanges(const Collider& collider, const SceneryGroup& group) {
  const SceneObject* top = group.owner ? &group.owner->Owner() : nullptr;
  uint64_t sum = 0;
  for (const SceneObject* o = &collider.Owner(); o && o != top; o = o->Parent()) sum += o->GetTransform().Changes();
  return sum;
}

void PhysicsWorld::JoinGroup(Collider& collider, SceneryGroup& group) {
  SceneryPart& part = group.PartFor(collider.m_isTrigger);
  collider.m_applied = PoseInGroup(collider, group);
  collider.m_chainChanges = ChainChanges(collider, group);
  ScaleShape(*collider.m_shape, collider.m_applied.scaling);
  part.shape.addChildShape(ToBullet(collider.m_applied.position, collider.m_applied.rotation), collider.m_shape.get());
  collider.m_groupIndex = part.members.size();
  part.members.push_back(&collider);
  collider.m_group = &group;
  if (part.inWorld) part.childrenChanged = true;
  else AddPart(part, group);
}

void PhysicsWorld::AddPart(SceneryPart& part, const SceneryGroup& group) {
  part.object.setWorldTransform(ToBullet(group.position, group.rotation));
  const Filter filter = FilterFor(&part == &group.triggers, false);
  m_bullet->world.addCollisionObject(&part.object, filter.group, filter.mask);
  part.inWorld = true;
  part.childrenChanged = part.moved = false;
}

void PhysicsWorld::LeaveGroup(Collider& collider) {
  SceneryGroup& group = *collider.m_group;
  // Either part: SetTrigger changes the flag before the collider leaves.
  const size_t index = collider.m_groupIndex;
  auto holds = [&](const SceneryPart& p) { return index < p.members.size() && p.members[index] == &collider; };
  SceneryPart& part = holds(group.solid) ? group.solid : group.triggers;
  assert(holds(part) && "collider not at its index in its group; joined behind the world's back?");
  auto& list = part.members;
  // Bullet moves the last child into the freed slot; the list does the same.
  part.shape.removeChildShapeByIndex(static_cast<int>(index));
  list[index] = list.back();
  list[index]->m_groupIndex = index;
  list.pop_back();
  collider.m_group = nullptr;
  if (list.empty()) {
    m_bullet->world.removeCollisionObject(&part.object);
    part.inWorld = false;
  } else {
    part.childrenChanged = true;
  }
  if (!group.owner && group.Empty()) FreeGroup(group);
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
  body.m_syncedAtStamp = 0;
  m_bodies.push_back(&body);
  // Its pose changes on fixed steps only: it is drawn between them.
  Runtime::Current().Poses().Track(body.Owner());
  ReplaceAllUnder(body.Owner());
  RefreshBody(body);
}

void PhysicsWorld::RemoveBody(RigidBody& body) {
  body.m_inWorld = false;
  if (body.m_body->isInWorld()) m_bullet->world.removeRigidBody(body.m_body.get());
  std::erase(m_bodies, &body);
  Runtime::Current().Poses().Untrack(body.Owner());
  ReplaceAllUnder(body.Owner());
}

void PhysicsWorld::RefreshBody(RigidBody& body) {
  btRigidBody& rb = *body.m_body;
  if (rb.isInWorld()) m_bullet->world.removeRigidBody(&rb);
  body.ApplySettings(m_gravity);
  if (!body.m_inWorld) return;
  const Filter filter = FilterFor(body);
  m_bullet->world.addRigidBody(&rb, filter.group, filter.mask);
}

// [SECTION] Fixed step

void PhysicsWorld::Step(float seconds) {
  for (Collider* collider : m_standalone) SyncStandalone(*collider);
  for (size_t i = 0; i < m_groups.size(); ++i) SyncGroup(*m_groups[i]);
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

void PhysicsWorld::SyncGroup(SceneryGroup& group) {
  if (!group.owner) return;  // its object is being destroyed
  const Transform& t = group.owner->GetTransform();
  const Vec3 position = t.Position();
  const Quat rotation = t.Rotation();
  if (position != group.position || rotation != group.rotation) {
    group.position = position;
    group.rotation = rotation;
    for (SceneryPart* part : {&group.solid, &group.triggers}) {
      part->object.setWorldTransform(ToBullet(position, rotation));
      part->moved = true;
    }
  }
  // The group's scale reaches every child's pose and size.
  const Vec3 scale = t.LossyScale();
  const bool rescaled = scale != group.scale;
  if (rescaled || t.DescendantChanges() != group.seenDescendantChanges) {
    group.scale = scale;
    group.seenDescendantChanges = t.DescendantChanges();
    RefreshGroupMembers(group, rescaled);
  }
  for (SceneryPart* part : {&group.solid, &group.triggers}) RefreshPartBounds(*part);
}

// Gives Bullet the new poses of the children whose transforms changed (all
// of them when `all`), and moves out those that no longer belong here.
void PhysicsWorld::RefreshGroupMembers(SceneryGroup& group, bool all) {
  std::vector<Collider*> leaving;
  for (SceneryPart* part : {&group.solid, &group.triggers}) {
    for (size_t i = 0; i < part->members.size(); ++i) {
      Collider& collider = *part->members[i];
      const uint64_t chain = ChainChanges(collider, group);
      if (!all && chain == collider.m_chainChanges) continue;
      if (GroupFor(collider) != &group) {
        leaving.push_back(&collider);
        continue;
      }
      const Collider::ScenePose pose = PoseInGroup(collider, group);
      if (pose.scaling != collider.m_applied.scaling) collider.m_shape->setLocalScaling(ToBullet(pose.scaling));
      part->shape.updateChildTransform(static_cast<int>(i), ToBullet(pose.position, pose.rotation), false);
      part->shape.GrowBoundsOver(static_cast<int>(i));
      collider.m_applied = pose;
      collider.m_chainChanges = chain;
      part->childrenChanged = true;
    }
  }
  for (Collider* collider : leaving) {
    Unplace(*collider);
    Place(*collider);
  }
}

void PhysicsWorld::RefreshPartBounds(SceneryPart& part) {
  if (part.inWorld && !part.shape.HasTree()) part.shape.BuildTree();
  if (!part.inWorld || !(part.childrenChanged || part.moved)) return;
  // The compound's own bounds only ever grow (with each child that joins or
  // moves): bounds left too wide after children leave cost nothing but a
  // broadphase pair, while taking them again over every child, each time a
  // passed ring leaves a tall tower, grew with the tower's height.
  m_bullet->world.updateSingleAabb(&part.object);
  part.childrenChanged = part.moved = false;
}

void PhysicsWorld::SyncBody(RigidBody& body) {
  const Transform& t = body.GetTransform();
  if (body.m_syncedAtStamp != 0 && t.ChangedAtUpChain() <= body.m_syncedAtStamp &&
      t.DescendantChanges() == body.m_syncedDescendantChanges)
    return;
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
  NoteSynced(body);
}

void PhysicsWorld::NoteSynced(RigidBody& body) {
  body.m_syncedAtStamp = Transform::LatestStamp();
  body.m_syncedDescendantChanges = body.GetTransform().DescendantChanges();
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
  NoteSynced(body);
}

void PhysicsWorld::BeforeTick() {
  for (RigidBody* body : m_bodies) {
    body->m_velocityBeforeTick = body->Velocity();
    body->ApplyPendingForces();
  }
}

void PhysicsWorld::AfterTick() { m_contacts.ReadTick(m_bullet->dispatcher); }

}  // namespace engine
