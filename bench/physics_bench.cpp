// Cost of one fixed physics step with a tower-like scene: 50 rings of 12
// convex annular-sector pieces under one turning root, and one ball bouncing
// on the top ring. First arg 0 holds the tower still, 1 turns it every step
// (every piece's pose changes, as while the player drags); second arg 1 marks
// the tower a ColliderGroup, as the game's tower is (one compound: measured
// about 110 and 370 us a step loose, about 4.5 us grouped, still or turning).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/physics/collider_group.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime/engine.h"

namespace {

constexpr int kRings = 50;
constexpr int kPiecesPerRing = 12;
constexpr float kStep = 0.02f;

// Hull points of one ring piece: a 30-degree sector between two radii.
std::vector<engine::Vec3> SectorPoints(float inner, float outer, float height) {
  std::vector<engine::Vec3> points;
  const float sector = glm::radians(360.0f / kPiecesPerRing);
  for (int i = 0; i <= 4; ++i) {
    const float a = sector * static_cast<float>(i) / 4.0f;
    for (float r : {inner, outer})
      for (float y : {-height / 2, height / 2}) points.push_back({r * std::cos(a), y, r * std::sin(a)});
  }
  return points;
}

class Bouncer : public engine::Component {
 protected:
  void OnContactBegin(const engine::Contact&) override {
    GetComponent<engine::RigidBody>()->SetVelocity({0.0f, 6.0f, 0.0f});
  }
};

class Turner : public engine::Component {
 protected:
  void OnPhysicsStep() override { GetTransform().RotateLocal({0, 1, 0}, 2.0f); }
};

void BM_PhysicsStepTower(benchmark::State& state) {
  engine::LogSetStderr(false);
  engine::Runtime runtime;
  engine::SceneObject* tower = runtime.CreateObject("Tower");
  if (state.range(0) == 1) tower->AddComponent<Turner>();
  if (state.range(1) == 1) tower->AddComponent<engine::ColliderGroup>();
  const std::vector<engine::Vec3> points = SectorPoints(1.0f, 2.5f, 0.3f);
  for (int ring = 0; ring < kRings; ++ring) {
    engine::SceneObject* set = runtime.CreateObject("Ring", tower);
    set->GetTransform().SetLocalPosition({0, -3.0f * static_cast<float>(ring), 0});
    for (int piece = 0; piece < kPiecesPerRing; ++piece) {
      engine::SceneObject* p = runtime.CreateObject("Piece", set);
      p->GetTransform().SetLocalEulerAngles({0, 30.0f * static_cast<float>(piece), 0});
      p->AddComponent<engine::MeshCollider>()->SetPoints(points);
    }
  }
  engine::SceneObject* ball = runtime.CreateObject("Ball");
  ball->GetTransform().SetPosition({1.2f, 2.0f, 1.2f});
  ball->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
  auto* body = ball->AddComponent<engine::RigidBody>();
  body->SetFreezePosition({true, false, true});
  body->SetFreezeRotation({true, true, true});
  ball->AddComponent<Bouncer>();
  for (int i = 0; i < 50; ++i) runtime.Step(kStep);  // starts run, the ball reaches the top ring

  for (auto _ : state) runtime.Step(kStep);
  state.counters["colliders"] = kRings * kPiecesPerRing;
  benchmark::DoNotOptimize(ball->GetTransform().Position());
}
BENCHMARK(BM_PhysicsStepTower)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
