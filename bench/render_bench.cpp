// Frame time of a 50-row tower at 720 x 1280 on the GL renderer (Mesa's
// software rasteriser here): 50 rings of 12 pieces (two of each ring in the
// danger colour), the pillar, the ball with its trail and a splat, under the
// sky gradient. Each iteration draws one frame and waits for the GPU
// (glFinish); arg 1 also reads the frame back, as screenshots do. Reports
// the mean and the 99th percentile. Skipped when no GL context can be made.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/input/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_field.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/runtime/engine.h"

namespace {

constexpr int kRows = 50;
constexpr int kPieces = 12;

void BuildTower() {
  auto safe = std::make_shared<engine::Material>(engine::ShaderKind::Lit, engine::Color{0.35f, 0.75f, 1.0f, 1});
  auto danger = std::make_shared<engine::Material>(engine::ShaderKind::Lit, engine::Color{0.9f, 0.15f, 0.2f, 1});
  engine::AnnularSectorDef def;
  def.innerRadius = 1.0f;
  def.outerRadius = 3.0f;
  def.thickness = 0.4f;
  // 360 / 12 gives 30 degrees, so twelve pieces close the ring without a gap.
  def.sweep = 360.0f / kPieces;
  // All 600 pieces share this one mesh and one of two materials, so the scene holds many objects
  // but little distinct data.
  auto piece = std::make_shared<const engine::Mesh>(engine::BuildAnnularSector(def));
  engine::SceneObject* tower = engine::CreateObject("Tower");
  for (int row = 0; row < kRows; ++row) {
    for (int i = 0; i < kPieces; ++i) {
      engine::SceneObject* o = engine::CreateObject("Piece", tower);
      o->GetTransform().SetLocalPosition({0, -4.0f * static_cast<float>(row), 0});
      // Each row is turned 7 degrees further than the one above, so the pieces don't line up:
      // piece 3 of row 2 stands at 30 * 3 + 7 * 2 = 104 degrees.
      o->GetTransform().SetLocalEulerAngles({0, def.sweep * static_cast<float>(i) + 7.0f * static_cast<float>(row), 0});
      auto* r = o->AddComponent<engine::MeshRenderer>();
      r->mesh = piece;
      // Picks pieces 0 and 6, which lie opposite each other in the ring.
      r->SetSharedMaterial(i % 6 == 0 ? danger : safe);
    }
  }
  engine::SceneObject* pillar = engine::CreateObject("Pillar", tower);
  // Scale and position both follow kRows: with 50 rows the scale is 100 and the centre is at y
  // -100, while the rows run from 0 down to -196.
  pillar->GetTransform().SetLocalScale({1.0f, 2.0f * kRows, 1.0f});
  pillar->GetTransform().SetLocalPosition({0, -2.0f * kRows, 0});
  auto* p = pillar->AddComponent<engine::MeshRenderer>();
  p->mesh = engine::SharedPrimitive("Cylinder");
  p->SetSharedMaterial(
      std::make_shared<engine::Material>(engine::ShaderKind::Lit, engine::Color{0.95f, 0.95f, 0.95f, 1}));

  engine::SceneObject* ball = engine::CreateObject("Ball");
  ball->GetTransform().SetPosition({0, 1.0f, -2.0f});
  ball->GetTransform().SetLocalScale(engine::Vec3(0.6f));
  auto* b = ball->AddComponent<engine::MeshRenderer>();
  b->mesh = engine::SharedPrimitive("Sphere");
  b->SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Lit, engine::Color{1.0f, 0.8f, 0.1f, 1}));
  auto* trail = ball->AddComponent<engine::TrailRenderer>();
  // Fills the trail by hand, since the ball never moves here: 20 points from y 3.0 down to 1.1,
  // just above the ball's centre, with times from 0 to 0.19 s.
  for (int i = 0; i < 20; ++i) trail->Record({0, 3.0f - 0.1f * static_cast<float>(i), -2.0f}, 0.01 * i);
  engine::SceneObject* splat = engine::CreateObject("Splat");
  splat->GetTransform().SetPosition({0, 0.21f, -2.0f});
  splat->GetTransform().SetEulerAngles({90, 0, 0});
  splat->AddComponent<engine::SpriteRenderer>()->color = {1.0f, 0.8f, 0.1f, 0.8f};
}

// The returned camera is a component of the object made here, so the pointer must not be used once
// that object is gone.
engine::Camera* MakeCamera() {
  engine::SceneObject* eye = engine::CreateObject("Main Camera");
  eye->SetTag("MainCamera");
  eye->GetTransform().SetPosition({0, 6, -12});
  eye->GetTransform().SetEulerAngles({25, 0, 0});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize = 7.0f;
  auto sky = std::make_shared<engine::Material>(engine::ShaderKind::SkyGradient, engine::Color{});
  sky->SetColor("_Top", {0.87f, 0.96f, 1.0f, 1});
  sky->SetColor("_Bottom", {0.66f, 0.88f, 1.0f, 1});
  camera->skybox = sky;
  return camera;
}

// Builds the scene and steps the runtime once, then only draws in the timed loop, so the figures
// hold rendering cost and no game update.
void BM_RenderTowerFrame(benchmark::State& state) {
  engine::LogSetStderr(false);
  // The final 0 keeps a driver already set in the environment. This has to come before the window
  // is created, when SDL picks its video driver.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowDef def;
  def.hidden = true;
  auto window = engine::Window::Create(def);
  // A failed window also gives a null renderer, so the one check below covers both failures.
  auto renderer = window ? engine::GlRenderer::Create(window->ProcLoader(), window->Flavor(), 720, 1280) : nullptr;
  if (!renderer) {
    state.SkipWithError("no GL context");
    return;
  }
  engine::Screen::SetSize(720, 1280);
  // Declared after the window and renderer, so it and its scene are destroyed before them.
  engine::Runtime runtime;
  BuildTower();
  engine::Camera* camera = MakeCamera();
  runtime.Step(1.0f / 60.0f);
  const bool readBack = state.range(0) != 0;
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    renderer->Render(*camera);
    // Reading pixels back already waits for the drawing to finish, so this branch needs no Finish.
    // Without either, the clock could stop while the GPU still had work queued.
    if (readBack) benchmark::DoNotOptimize(renderer->ReadPixels());
    else renderer->Api().Finish();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    millis.push_back(spent.count());
    // UseManualTime takes the iteration's time from this call, in seconds: 16 ms is passed as
    // 0.016.
    state.SetIterationTime(spent.count() / 1000.0);
  }
  std::sort(millis.begin(), millis.end());
  double sum = 0;
  for (double m : millis) sum += m;
  state.counters["mean_ms"] = sum / static_cast<double>(millis.size());
  // Needs the sorted order: with 200 samples the index is 200 * 99 / 100 = 198, the second slowest
  // frame.
  state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
  // 600 pieces plus the pillar and the ball make 602; the trail and the splat are not counted.
  state.counters["meshes"] = kRows * kPieces + 2;
}
// The fixed 200 iterations give both arguments the same sample count, so their percentiles
// compare.
BENCHMARK(BM_RenderTowerFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
