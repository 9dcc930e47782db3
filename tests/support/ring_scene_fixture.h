#pragma once
// A hand-built corner of the tower on real physics: the game's ball template
// on its vertical line, ring sets of a few real pieces under a tower object,
// the audio player on the silent backend, fresh settings and progress. One
// frame is one fixed step (kStep, 0.02 s), so every contact is seen in the
// frame after the step that made it.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/settings.h"
#include "game/audio/bk_music.h"
#include "game/core/ball.h"
#include "game/core/ground_set.h"
#include "game/progress/brawn_manager.h"
#include "tests/support/audio_fixture.h"
#include "tests/support/event_log.h"

namespace testsupport {

// Counts the contacts its object begins: tells a contact the ball ignored
// from one that never happened.
class ContactCounter : public engine::Component {
 public:
  int begun = 0;

 protected:
  void OnContactBegin(const engine::Contact&) override { ++begun; }
};

enum class PieceKind { Safe, Danger };

struct PieceDef {
  PieceKind kind;
  float yaw;  // degrees; a piece turned 90 lies straight under the ball
};

class RingSceneTest : public AudioTest {
 protected:
  static constexpr float kStep = 0.02f;
  static constexpr float kBallZ = -1.75f;  // the ball's line: mid-way across the pieces

  RingSceneTest() {
    engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
    BrawnManager::ResetInstance();
    engine::Input::Reset();
    engine::Random::Seed(12345);
    AddClip("Sounds/BallBounce", 0.2f);
    AddClip("Sounds/ObjDestroy", 0.3f);
    engine::SceneObject* player = engine::CreateObject("Music");
    player->AddComponent<engine::AudioSource>();
    player->AddComponent<BKMusic>();
    tower = engine::CreateObject("Tower");
  }
  ~RingSceneTest() override {
    BKMusic::instance.Reset();
    engine::Input::Reset();
    engine::InstallSettings(nullptr);
  }

  // The game's ball (radius 0.25) with its centre at height `y` on its line.
  Velt::Core::Ball* MakeBall(float y) {
    engine::SceneObject* object = engine::Resources::Instantiate("Game/Ball");
    object->GetTransform().SetPosition({0.0f, y, kBallZ});
    return object->GetComponent<Velt::Core::Ball>();
  }

  // A ring set like the authored ones, with only the given pieces, at height
  // `y` under the tower. Make the ball first: a ring finds it when created.
  Velt::Core::GroundSet* MakeRing(const std::string& name, float y, const std::vector<PieceDef>& pieces) {
    nlohmann::json children = nlohmann::json::array();
    for (const PieceDef& piece : pieces)
      children.push_back({{"template", piece.kind == PieceKind::Safe ? "Game/Pieces/Safe" : "Game/Pieces/Danger"},
                          {"name", name + "/" + std::to_string(static_cast<int>(piece.yaw))},
                          {"rotation", {0.0f, piece.yaw, 0.0f}}});
    const std::string path = "Test/Rings/" + name;
    engine::Resources::Register(
        path, {{"name", name},
               {"components",
                {{{"type", "GroundSet"}, {"_forcePower", {5.0f, -2.0f, 0.0f}}, {"_torquePower", {1.0f, 0.0f, 0.0f}}}}},
               {"children", children}});
    engine::SceneObject* ring = engine::Resources::Instantiate(path, tower);
    ring->GetTransform().SetPosition({0.0f, y, 0.0f});
    return ring->GetComponent<Velt::Core::GroundSet>();
  }

  // A plain box body that is not the ball.
  engine::SceneObject* MakeCrate(const engine::Vec3& position) {
    engine::SceneObject* crate = engine::CreateObject("Crate");
    crate->GetTransform().SetPosition(position);
    crate->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(0.4f));
    crate->AddComponent<engine::RigidBody>();
    return crate;
  }

  size_t Plays(const std::string& clip) const {
    size_t n = 0;
    for (const engine::PlayedSound& played : sound->Played()) n += played.clip == clip ? 1 : 0;
    return n;
  }
  size_t Splats() const { return runtime.FindObjectsOfType<engine::SpriteRenderer>().size(); }

  engine::SceneObject* tower = nullptr;
};

}  // namespace testsupport
