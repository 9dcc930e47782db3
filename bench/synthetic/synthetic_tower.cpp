// The fixed synthetic tower workload, the same work any engine can be given:
//
//   ROWS rows, row i at y = -3i. Each ring is 12 pieces of 30 degrees (inner
//   radius 1.0, outer 2.5, thickness 0.4, centred on the row's plane), each a
//   convex hull of its 8 corner points; sectors g and g+1 are left out, g from
//   state = state * 1664525 + 1013904223 (mod 2^32), g = (state >> 16) mod 12,
//   seeded with 12345, once per ring from the top. A static pillar of radius
//   0.9 spans the tower's height. A ball of radius 0.25 and mass 1 starts at
//   (1.75, 2, 0), locked to its vertical line, under gravity 9.81. Each step:
//   gravity, then a begun contact with a piece whose normal has y > 0.5 sets
//   the velocity to (0, 6, 0), then the fall speed is clamped to 12. Before
//   step s the tower's yaw is s * 90 / 50 degrees and rings more than 2 above
//   the ball are removed. 50 steps per second.
//
// Prints steps per second for the first 1,000 steps and for all 15,000, at
// 50 and at 200 rows, the time from entering main to the first step's end,
// and the peak resident memory (getrusage). Usage: synthetic_tower [rows...]
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/physics/collider_group.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime/engine.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point g_mainEntered = Clock::now();

constexpr int kPieces = 12;
constexpr float kRowSpacing = 3.0f;
constexpr float kStep = 1.0f / 50.0f;
constexpr int kShortRun = 1000;
constexpr int kLongRun = 15000;

struct GapSource {
  uint32_t state = 12345u;
  int Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 16) % kPieces);
  }
};

// The 8 corners of sector k: angles 30k and 30k + 30, radii 1.0 and 2.5, y +-0.2.
std::vector<engine::Vec3> SectorCorners(int sector) {
  std::vector<engine::Vec3> corners;
  for (int edge = 0; edge < 2; ++edge) {
    const float a = glm::radians(30.0f * static_cast<float>(sector + edge));
    for (float r : {1.0f, 2.5f})
      for (float y : {-0.2f, 0.2f}) corners.push_back({r * std::cos(a), y, r * std::sin(a)});
  }
  return corners;
}

std::vector<engine::Vec3> PillarPoints(float top, float bottom) {
  std::vector<engine::Vec3> points;
  for (int i = 0; i < 24; ++i) {
    const float a = glm::radians(15.0f * static_cast<float>(i));
    for (float y : {top, bottom}) points.push_back({0.9f * std::cos(a), y, 0.9f * std::sin(a)});
  }
  return points;
}

// Bounces on a piece's top face; the fall-speed clamp runs after the
// physics world's own hook, so it ends each step as the workload says.
class Bouncer : public engine::Component {
 public:
  int bounces = 0;

 protected:
  void OnContactBegin(const engine::Contact& contact) override {
    engine::SceneObject* other = contact.other.Get();
    if (!other || !other->CompareTag("Piece") || contact.points.empty()) return;
    if (contact.points.front().normal.y <= 0.5f) return;
    GetComponent<engine::RigidBody>()->SetVelocity({0.0f, 6.0f, 0.0f});
    ++bounces;
  }
};

struct Tower {
  engine::SceneObject* root = nullptr;
  std::vector<engine::SceneObject*> rings;  // top first; null once removed
  size_t nextToRemove = 0;
  long gapChecksum = 0;  // sum of g * (i + 1)
};

Tower BuildTower(engine::Runtime& runtime, int rows) {
  Tower tower;
  tower.root = runtime.CreateObject("Tower");
  tower.root->AddComponent<engine::ColliderGroup>();
  GapSource gaps;
  for (int row = 0; row < rows; ++row) {
    const int g = gaps.Next();
    tower.gapChecksum += static_cast<long>(g) * (row + 1);
    engine::SceneObject* ring = runtime.CreateObject("Ring", tower.root);
    ring->GetTransform().SetLocalPosition({0.0f, -kRowSpacing * static_cast<float>(row), 0.0f});
    for (int sector = 0; sector < kPieces; ++sector) {
      if (sector == g || sector == (g + 1) % kPieces) continue;
      engine::SceneObject* piece = runtime.CreateObject("Piece", ring);
      piece->SetTag("Piece");
      piece->AddComponent<engine::MeshCollider>()->SetPoints(SectorCorners(sector));
    }
    tower.rings.push_back(ring);
  }
  engine::SceneObject* pillar = runtime.CreateObject("Pillar", tower.root);
  pillar->AddComponent<engine::MeshCollider>()->SetPoints(
      PillarPoints(0.2f, -kRowSpacing * static_cast<float>(rows - 1) - 0.2f));
  return tower;
}

engine::SceneObject* MakeBall(engine::Runtime& runtime) {
  engine::SceneObject* ball = runtime.CreateObject("Ball");
  ball->GetTransform().SetPosition({1.75f, 2.0f, 0.0f});
  ball->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
  auto* body = ball->AddComponent<engine::RigidBody>();
  body->SetMass(1.0f);
  body->SetFreezePosition({true, false, true});
  body->SetFreezeRotation({true, true, true});
  ball->AddComponent<Bouncer>();
  return ball;
}

void RemoveRingsAbove(engine::Runtime& runtime, Tower& tower, float ballY) {
  while (tower.nextToRemove < tower.rings.size()) {
    engine::SceneObject*& ring = tower.rings[tower.nextToRemove];
    if (ring->GetTransform().Position().y <= ballY + 2.0f) return;
    runtime.DestroyImmediate(ring);
    ring = nullptr;
    ++tower.nextToRemove;
  }
}

struct RunResult {
  double shortStepsPerSecond = 0.0;
  double longStepsPerSecond = 0.0;
  double firstStepMs = 0.0;  // from entering main
  double buildMs = 0.0;
  long gapChecksum = 0;
  int bounces = 0;
  size_t ringsLeft = 0;
  float ballY = 0.0f;
};

RunResult Run(int rows) {
  RunResult result;
  engine::LogSetStderr(false);
  engine::Runtime runtime;
  runtime.Time().fixedDeltaTime = kStep;
  engine::PhysicsWorld::Current().SetGravity({0.0f, -9.81f, 0.0f});
  const Clock::time_point buildStart = Clock::now();
  Tower tower = BuildTower(runtime, rows);
  engine::SceneObject* ball = MakeBall(runtime);
  result.buildMs = std::chrono::duration<double, std::milli>(Clock::now() - buildStart).count();
  auto* body = ball->GetComponent<engine::RigidBody>();
  runtime.AddHook(engine::FramePhase::PhysicsStep, [body] {
    const engine::Vec3 v = body->Velocity();
    if (v.y < -12.0f) body->SetVelocity({v.x, -12.0f, v.z});
  });

  const Clock::time_point start = Clock::now();
  for (int s = 0; s < kLongRun; ++s) {
    tower.root->GetTransform().SetLocalEulerAngles({0.0f, static_cast<float>(s) * 90.0f / 50.0f, 0.0f});
    RemoveRingsAbove(runtime, tower, ball->GetTransform().Position().y);
    runtime.Step(kStep);
    if (s == 0) result.firstStepMs = std::chrono::duration<double, std::milli>(Clock::now() - g_mainEntered).count();
    if (s + 1 == kShortRun)
      result.shortStepsPerSecond = kShortRun / std::chrono::duration<double>(Clock::now() - start).count();
  }
  result.longStepsPerSecond = kLongRun / std::chrono::duration<double>(Clock::now() - start).count();
  result.gapChecksum = tower.gapChecksum;
  result.bounces = ball->GetComponent<Bouncer>()->bounces;
  result.ringsLeft = tower.rings.size() - tower.nextToRemove;
  result.ballY = ball->GetTransform().Position().y;
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> rowCounts;
  for (int i = 1; i < argc; ++i) rowCounts.push_back(std::atoi(argv[i]));
  if (rowCounts.empty()) rowCounts = {50, 200};
  for (int rows : rowCounts) {
    if (rows < 1) {
      std::fprintf(stderr, "synthetic_tower: %d is not a row count\n", rows);
      return 1;
    }
    const RunResult r = Run(rows);
    std::printf(
        "rows %d: first %d steps %.0f steps/s, %d steps %.0f steps/s; tower built in %.3f ms; "
        "first step done %.3f ms after main; bounces %d, rings left %zu, ball y %.1f, gap checksum %ld\n",
        rows, kShortRun, r.shortStepsPerSecond, kLongRun, r.longStepsPerSecond, r.buildMs, r.firstStepMs, r.bounces,
        r.ringsLeft, r.ballY, r.gapChecksum);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
