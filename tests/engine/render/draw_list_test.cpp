#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_field.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "tests/support/runtime_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;

class RenderDrawList : public testsupport::RuntimeTest {
 protected:
  // The screen has the same 720 by 1280 pixels as the renderer below, so the view has one aspect
  // ratio throughout. The camera stands at z -10, which puts objects at the origin 10 units in
  // front of it.
  RenderDrawList() {
    engine::Screen::SetSize(720, 1280);
    engine::SceneObject* eye = engine::CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
  }

  // The object stays at the origin until a test moves it. The sphere mesh is shared but each
  // renderer gets a material of its own, so the colour tells which renderer a draw came from.
  engine::MeshRenderer* MakeMesh(const char* name, Color color) {
    auto* r = engine::CreateObject(name)->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::SharedPrimitive("Sphere");
    r->SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Lit, color));
    return r;
  }

  engine::Camera* camera = nullptr;
  engine::NullRenderer renderer{720, 1280};
};

TEST_F(RenderDrawList, HiddenRenderersAreLeftOut) {
  engine::MeshRenderer* shown = MakeMesh("Shown", {1, 0, 0, 1});
  engine::MeshRenderer* disabled = MakeMesh("Disabled", {0, 1, 0, 1});
  engine::MeshRenderer* inactive = MakeMesh("Inactive", {0, 0, 1, 1});
  // Two separate ways to hide a renderer: switching off the component itself, and switching off
  // the object that owns it.
  disabled->SetEnabled(false);
  inactive->Owner().SetActive(false);
  renderer.Render(*camera);
  ASSERT_EQ(renderer.LastFrame().meshes.size(), 1u);
  EXPECT_EQ(renderer.LastFrame().meshes[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(renderer.LastFrame().meshes[0].mesh, shown->mesh);

  // Just this one comes back. The third renderer's object is still inactive, so two meshes are
  // drawn, not three.
  disabled->SetEnabled(true);
  renderer.Render(*camera);
  EXPECT_EQ(renderer.LastFrame().meshes.size(), 2u);
}

// The camera looks down +Z from (0, 0, -10) with an orthographic half
// height of its size; unit spheres wholly outside that box are left out,
// one reaching in over an edge is kept.
TEST_F(RenderDrawList, MeshesOutsideTheViewAreLeftOut) {
  const float halfHeight = camera->orthographicSize;
  const float halfWidth = halfHeight * 720.0f / 1280.0f;
  struct Case {
    const char* name;
    Vec3 at;
    bool drawn;
  };
  // The spheres have a radius of 0.5. With its centre 0.4 past the edge a sphere still reaches 0.1
  // into the view; with 0.6 it misses it by 0.1.
  const Case cases[] = {{"Middle", {0, 0, 0}, true},
                        {"OverTheRightEdge", {halfWidth + 0.4f, 0, 0}, true},
                        {"RightOfTheView", {halfWidth + 0.6f, 0, 0}, false},
                        {"BelowTheView", {0, -halfHeight - 0.6f, 0}, false},
                        {"BehindTheCamera", {0, 0, -10 - camera->nearClip - 1.0f}, false},
                        {"PastTheFarPlane", {0, 0, -10 + camera->farClip + 1.0f}, false}};
  for (const Case& c : cases) MakeMesh(c.name, {1, 1, 1, 1})->GetTransform().SetPosition(c.at);
  renderer.Render(*camera);
  std::vector<Vec3> drawn;
  // The fourth column of the model matrix holds the translation, and that position is how the
  // draws are matched to the cases.
  for (const engine::MeshDraw& d : renderer.LastFrame().meshes) drawn.push_back(Vec3(d.model[3]));
  for (const Case& c : cases) {
    const bool found = std::ranges::any_of(drawn, [&](const Vec3& p) { return glm::distance(p, c.at) < 1e-4f; });
    EXPECT_EQ(found, c.drawn) << c.name;
  }
  // Moving the camera right by the width of the view and a little brings
  // the right sphere in and takes the middle one out.
  camera->GetTransform().SetPosition({halfWidth + 0.6f, 0, -10});
  // The view's left edge is now at x 0.6, and the middle sphere ends at 0.5. The spheres below the
  // view and beyond the clip planes stay out, since the camera moved sideways only.
  renderer.Render(*camera);
  EXPECT_EQ(renderer.LastFrame().meshes.size(), 2u) << "the edge and the right spheres";
}

TEST_F(RenderDrawList, SkyComesFromTheCameraSkyboxOtherwiseTheClearColour) {
  renderer.Render(*camera);
  EXPECT_FALSE(renderer.LastFrame().sky);
  camera->backgroundColor = {0, 0, 0, 1};
  // The camera and the test hold the same material through a shared pointer, which is why a colour
  // set later needs no new assignment to the camera.
  auto sky = std::make_shared<engine::Material>(engine::ShaderKind::SkyGradient, Color{});
  sky->SetColor("_Top", {0.9f, 0.95f, 1, 1});
  sky->SetColor("_Bottom", {0.7f, 0.8f, 1, 1});
  camera->skybox = sky;
  renderer.Render(*camera);
  ASSERT_TRUE(renderer.LastFrame().sky);
  EXPECT_EQ(renderer.LastFrame().sky->top, (Color{0.9f, 0.95f, 1, 1}));
  // Colours set after the camera took the material are what the next frame draws.
  sky->SetColor("_Bottom", {1, 0, 0, 1});
  renderer.Render(*camera);
  EXPECT_EQ(renderer.LastFrame().sky->bottom, (Color{1, 0, 0, 1}));
}

TEST_F(RenderDrawList, SpritesAndParticlesBecomeBlendedQuads) {
  auto* splat = engine::CreateObject("Splat")->AddComponent<engine::SpriteRenderer>();
  splat->color = {1, 1, 0, 0.5f};
  splat->size = {2, 1};
  auto* burst = engine::CreateObject("Burst")->AddComponent<engine::ParticleSystem>();
  burst->burstCount = 5;
  burst->GetMaterial()->color = {0, 1, 0, 1};
  // The burst is there as soon as Play() returns: no time passes between this call and the frame
  // that counts its particles.
  burst->Play();
  renderer.Render(*camera);
  const engine::DrawList& frame = renderer.LastFrame();
  // A quad is two triangles, so the sprite gives 2 and the five particles 10, together 12.
  EXPECT_EQ(frame.BlendedTriangleCount(), 2u + 5u * 2u);
  const engine::BlendVertex& first = frame.blended.front().vertices.front();
  EXPECT_EQ(first.color, (Color{1, 1, 0, 0.5f}));
  // The sprite is centred on its object at the origin, so a size of 2 by 1 puts the first corner
  // half of that to the left and below.
  EXPECT_EQ(first.position, Vec3(-1, -0.5f, 0)) << "sprite size sets the quad in world units";
  // The sprite's yellow is in the first batch and the particles' green in the last, so the two
  // ends of the list show that both kinds arrived with their own colour.
  EXPECT_EQ(frame.blended.back().vertices.back().color, (Color{0, 1, 0, 1}));
}

// The second camera carries no tag, so it is passed over while the tagged one is active. Once the
// tagged camera's object is inactive, its tag no longer helps and the other camera is returned.
TEST_F(RenderDrawList, MainCameraPrefersTheTaggedCamera) {
  engine::CreateObject("Other")->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), camera);
  camera->Owner().SetActive(false);
  EXPECT_NE(engine::Camera::Main(), nullptr) << "falls back to any running camera";
  EXPECT_NE(engine::Camera::Main(), camera);
}

TEST_F(RenderDrawList, WorldAndScreenPointsRoundTrip) {
  // A size of 8 shows 16 units over 1280 pixels, or 80 pixels per unit. Half the width is then 360
  // / 80 = 4.5 units, the x used below for the right edge.
  camera->orthographicSize = 8.0f;
  // The camera centre is the screen centre; half the size above it is the top edge.
  const Vec3 centre = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 360.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 640.0f, 1e-3f);
  // The z of a screen point is the distance in front of the camera in world units, here from -10
  // to 0.
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 8, 0}).y, 1280.0f, 1e-3f);
  EXPECT_NEAR(camera->WorldToScreenPoint({4.5f, 0, 0}).x, 720.0f, 1e-3f) << "width follows the 9:16 aspect";
  // The third value is the depth to convert at; 10 leads back to the plane z = 0. At 80 pixels per
  // unit the point is (100 - 360) / 80 = -3.25 across and (200 - 640) / 80 = -5.5 up.
  const Vec3 back = camera->ScreenToWorldPoint({100, 200, 10});
  const Vec3 again = camera->WorldToScreenPoint(back);
  EXPECT_NEAR(again.x, 100.0f, 1e-3f);
  EXPECT_NEAR(again.y, 200.0f, 1e-3f);
  EXPECT_NEAR(back.z, 0.0f, 1e-4f);
}

}  // namespace

namespace {

// A material's accents, gloss and rim reach the draw; absent accents fall
// back to the main colour, so a plain material paints a painted mesh plain.
TEST_F(RenderDrawList, MeshDrawsCarryTheMaterialsAccentsAndTranslucency) {
  engine::MeshRenderer* plain = MakeMesh("Plain", {0.2f, 0.4f, 0.6f, 1.0f});
  engine::MeshRenderer* glass = MakeMesh("Glass", {0.7f, 0.9f, 1.0f, 0.7f});
  glass->GetMaterial()->SetColor("_Accent1", {0.3f, 0.5f, 0.5f, 1.0f});
  glass->GetMaterial()->SetColor("_Gloss", {1, 1, 1, 0.9f});
  const engine::DrawList list = engine::CollectDrawList(*camera, 720.0f / 1280.0f);
  ASSERT_EQ(list.meshes.size(), 2u);
  const auto drawOf = [&](engine::MeshRenderer* r) {
    return *std::ranges::find_if(list.meshes, [&](const engine::MeshDraw& d) {
      return d.model == r->GetTransform().LocalToWorld() && d.color == r->GetSharedMaterial()->color;
    });
  };
  const engine::MeshDraw p = drawOf(plain), g = drawOf(glass);
  for (const Color& accent : p.accents) EXPECT_EQ(accent, p.color);
  EXPECT_EQ(p.gloss.a, 0.0f);
  EXPECT_FALSE(p.Translucent());
  EXPECT_EQ(g.accents[0], (Color{0.3f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(g.accents[1], g.color);
  EXPECT_FLOAT_EQ(g.gloss.a, 0.9f);
  EXPECT_TRUE(g.Translucent());
}

}  // namespace

namespace {

// Moves its object by `stride` on every fixed step, as the camera follower does.
class StepStrider : public engine::Component {
 public:
  Vec3 stride{0.0f};
  void OnPhysicsStep() override { GetTransform().Translate(stride); }
  static void Describe(engine::TypeBuilder<StepStrider>&) {}
};
ENGINE_REGISTER_COMPONENT(StepStrider)

// The camera and a mesh with a sprite under it, each moved a unit on every
// 0.02 s step, seen half a step after the first one: the frame draws them
// half way between their two step poses, while their transforms hold the
// step pose.
TEST_F(RenderDrawList, WhatFixedStepsMoveIsDrawnHalfWayBetweenItsLastTwoSteps) {
  engine::MeshRenderer* ball = MakeMesh("Ball", {1, 0, 0, 1});
  ball->Owner().AddComponent<StepStrider>()->stride = {0, 1, 0};
  auto* glow = engine::CreateObject("Glow", &ball->Owner())->AddComponent<engine::SpriteRenderer>();
  glow->size = {2, 2};
  camera->Owner().AddComponent<StepStrider>()->stride = {1, 0, 0};
  runtime.Poses().Track(ball->Owner());
  runtime.Poses().Track(camera->Owner());
  Frames(6, 0.005f);  // one step, at 0.02 s; then half of the next
  ASSERT_FLOAT_EQ(ball->GetTransform().Position().y, 1.0f);

  renderer.Render(*camera);
  const engine::DrawList& frame = renderer.LastFrame();
  ASSERT_EQ(frame.meshes.size(), 1u);
  EXPECT_NEAR(frame.meshes[0].model[3].y, 0.5f, 1e-5f);
  const engine::BlendVertex& corner = frame.blended.front().vertices.front();
  EXPECT_NEAR(corner.position.y, 0.5f - 1.0f, 1e-5f) << "the sprite's bottom edge, drawn with its parent";
  const Vec3 eye = Vec3(frame.view * engine::Vec4(0.5f, 0.0f, -10.0f, 1.0f));
  EXPECT_NEAR(glm::length(eye), 0.0f, 1e-5f) << "the view is from the camera's drawn pose";
  EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 1.0f) << "game code reads the step pose";
}

// A trail and a particle stream under such an object start where it is
// drawn, not where the last step left it: the ribbon meets the ball on
// screen and the stream leaves from it.
TEST_F(RenderDrawList, TrailsAndStreamsFollowTheDrawnPose) {
  engine::SceneObject* ball = engine::CreateObject("Ball");
  ball->AddComponent<StepStrider>()->stride = {0, 1, 0};
  runtime.Poses().Track(*ball);
  auto* trail = engine::CreateObject("Trail", ball)->AddComponent<engine::TrailRenderer>();
  trail->minVertexDistance = 0.0f;
  auto* stream = engine::CreateObject("Stream", ball)->AddComponent<engine::ParticleSystem>();
  stream->emissionRate = 1000.0f;  // five particles a 0.005 s frame
  stream->speed = 0.0f;
  Frames(4, 0.005f);
  for (int frame = 0; frame < 8; ++frame) {
    Frames(1, 0.005f);
    const float drawnY = static_cast<float>(runtime.Time().gameTime / 0.02 - 1.0);
    EXPECT_NEAR(trail->Points().back().position.y, drawnY, 1e-4f) << "frame " << frame;
    EXPECT_NEAR(stream->Particles().back().position.y, drawnY, 1e-4f) << "frame " << frame;
  }
}

}  // namespace
