#pragma once
// An audio player on a fresh runtime with the silent backend, an in-memory
// settings store, a seeded random generator and the game's sound files.
#include <string>
#include <vector>

#include "engine/runtime/random.h"
#include "engine/store/settings.h"
#include "game/audio/bk_music.h"
#include "game/progress/brawn_manager.h"
#include "tests/support/audio_fixture.h"

class BKMusicTest : public AudioTest {
 protected:
  BKMusicTest() {
    engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
    BrawnManager::ResetInstance();
    engine::Random::Seed(7);
    AddClip("Sounds/BGM", 3.0f);
    AddClip("Sounds/Button", 0.3f);
    AddClip("Sounds/Win", 2.5f);
  }
  ~BKMusicTest() override {
    BKMusic::instance.Reset();
    BrawnManager::ResetInstance();
    engine::InstallSettings(nullptr);
  }

  // The player as a scene places it: its music source on the same object.
  BKMusic* MakePlayer() {
    engine::SceneObject* object = engine::CreateObject("Music");
    auto* music = object->AddComponent<engine::AudioSource>();
    auto* player = object->AddComponent<BKMusic>();
    player->bgmSource = music;
    return player;
  }
  static std::vector<engine::SceneObject*> TempSounds() {
    return engine::Runtime::Current().FindAllWithTag("TempSounds");
  }
  static engine::AudioSource* SoundOf(engine::SceneObject* object) {
    return object->GetComponent<engine::AudioSource>();
  }
  static BrawnManager& Progress() { return BrawnManager::Instance(); }
  // Plays recorded since `from`, by clip path.
  std::vector<std::string> ClipsPlayedSince(size_t from) const {
    std::vector<std::string> clips;
    for (size_t i = from; i < sound->Played().size(); ++i) clips.push_back(sound->Played()[i].clip);
    return clips;
  }
};
