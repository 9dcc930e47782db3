#pragma once
// A runtime with helpers to build small physics scenes, stepped one fixed
// step (kStep, 0.02 s) per frame, and a component that records what it
// receives.
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/runtime_fixture.h"

namespace physicstest {

using engine::SceneObject;
using engine::Vec3;

struct Received {
  std::string kind;   // "begin", "end", "trigger"
  std::string other;  // name of the other object, "<gone>" when destroyed
  std::vector<engine::ContactPoint> points;
};

// Records every contact and trigger event of its object, and also appends
// "<object>:<kind>:<other>" to a shared journal when given one.
class ContactRecorder : public engine::Component {
 public:
  std::vector<Received> received;
  std::vector<std::string>* journal = nullptr;

  size_t Count(const std::string& kind) const {
    size_t n = 0;
    for (const Received& r : received) n += r.kind == kind ? 1 : 0;
    return n;
  }
  const Received* First(const std::string& kind) const {
    for (const Received& r : received)
      if (r.kind == kind) return &r;
    return nullptr;
  }

 protected:
  void OnContactBegin(const engine::Contact& c) override { Note("begin", c.other, c.points); }
  void OnContactEnd(const engine::Contact& c) override { Note("end", c.other, {}); }
  void OnTriggerEnter(const engine::TriggerContact& c) override { Note("trigger", c.other, {}); }

 private:
  void Note(const std::string& kind, const engine::Ref<SceneObject>& other, std::vector<engine::ContactPoint> points) {
    const std::string otherName = other ? other->Name() : "<gone>";
    received.push_back({kind, otherName, std::move(points)});
    if (journal) journal->push_back(Owner().Name() + ":" + kind + ":" + otherName);
  }
};

class PhysicsTest : public testsupport::RuntimeTest {
 protected:
  static constexpr float kStep = 0.02f;

  engine::PhysicsWorld& World() { return engine::PhysicsWorld::Current(); }

  SceneObject* MakeBall(const std::string& name, const Vec3& position, float radius = 0.5f) {
    SceneObject* ball = runtime.CreateObject(name);
    ball->GetTransform().SetPosition(position);
    ball->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    ball->AddComponent<engine::RigidBody>();
    return ball;
  }
  SceneObject* MakeBox(const std::string& name, const Vec3& position, const Vec3& size, SceneObject* parent = nullptr) {
    SceneObject* box = runtime.CreateObject(name, parent);
    box->GetTransform().SetLocalPosition(position);
    box->AddComponent<engine::BoxCollider>()->SetSize(size);
    return box;
  }
  ContactRecorder* Record(SceneObject* object, std::vector<std::string>* journal = nullptr) {
    auto* recorder = object->AddComponent<ContactRecorder>();
    recorder->journal = journal;
    return recorder;
  }
};

}  // namespace physicstest
