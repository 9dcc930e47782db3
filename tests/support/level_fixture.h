#pragma once
// A game scene loaded headless on a virtual clock: fresh in-memory settings
// and progress, a fixed random seed, and touches fed through the input layer.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/store/settings.h"
#include "engine/tween/tweens.h"
#include "game/core/ball.h"
#include "game/core/ground_set.h"
#include "game/core/rotator.h"
#include "game/progress/brawn_manager.h"
#include "tests/support/runtime_fixture.h"

namespace testsupport {

class LevelTest : public RuntimeTest {
 protected:
  LevelTest() {
    engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
    BrawnManager::ResetInstance();
    engine::Input::Reset();
    engine::Random::Seed(12345);
    runtime.Scenes().RegisterFile("GameScene", "Scenes/GameScene");
  }
  ~LevelTest() override {
    engine::Input::Reset();
    engine::InstallSettings(nullptr);
  }

  // Loads level `level` and runs its first frames (generation happens on the
  // tower's first frame).
  void LoadLevel(int level) {
    BrawnManager::Instance().tempLevelId = level;
    runtime.Scenes().LoadScene("GameScene");
    Frames(2);
  }

  Velt::Core::Rotator* Tower() const { return runtime.FindObjectOfType<Velt::Core::Rotator>(); }
  Velt::Core::Ball* TheBall() const { return runtime.FindObjectOfType<Velt::Core::Ball>(); }
  // The ring sets still standing in the tower, top first.
  std::vector<Velt::Core::GroundSet*> Rings() const {
    std::vector<Velt::Core::GroundSet*> rings;
    for (engine::SceneObject* child : Tower()->Owner().Children())
      if (auto* set = child->GetComponent<Velt::Core::GroundSet>()) rings.push_back(set);
    return rings;
  }
};

}  // namespace testsupport
