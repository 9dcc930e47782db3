#pragma once
// A runtime with the silent backend installed and a folder of sound files
// on the asset search path. The backend, listener volume and clip cache are
// process-wide, so each test starts from and leaves them clean.
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "tests/support/runtime_fixture.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

class AudioTest : public testsupport::RuntimeTest {
 protected:
  AudioTest() {
    auto backend = std::make_unique<engine::SilentAudioBackend>();
    sound = backend.get();
    engine::InstallAudio(std::move(backend));
    engine::AudioListener::SetVolume(1.0f);
    engine::AudioClip::ClearCache();
    engine::Resources::AddSearchPath(folder.Path());
  }
  ~AudioTest() override {
    engine::AudioClip::ClearCache();
    engine::AudioListener::SetVolume(1.0f);
  }

  // A silent WAVE clip at `resourcePath` ("Sounds/Beep") of `seconds`.
  void AddClip(const std::string& resourcePath, float seconds) {
    soundfiles::WriteWave(folder.File(resourcePath + ".wav"), seconds);
  }
  engine::AudioClipPtr Clip(const std::string& resourcePath, float seconds) {
    AddClip(resourcePath, seconds);
    return engine::AudioClip::Load(resourcePath);
  }
  engine::AudioSource* MakeSource(const std::string& name = "speaker") {
    return engine::CreateObject(name)->AddComponent<engine::AudioSource>();
  }
  engine::PlayedSound LastPlayed() const {
    if (sound->Played().empty()) {
      ADD_FAILURE() << "nothing was played";
      return {};
    }
    return sound->Played().back();
  }

  engine::testing::TempFolder folder;
  engine::SilentAudioBackend* sound = nullptr;  // owned by the installed backend slot
};
