// The game's sound through SDL2_mixer on the dummy audio driver: the ball's
// first bounce in a level plays "Sounds/BallBounce", decoded from its Ogg
// file, on a mixer channel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/game_session.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sdl_mixer_audio_backend.h"
#include "tests/support/level_fixture.h"

namespace {

class BounceSound : public testsupport::LevelTest {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto opened = engine::SdlMixerAudioBackend::Open();
    if (!opened) GTEST_SKIP() << "SDL2_mixer could not open even the dummy audio driver";
    mixer = opened.get();
    engine::InstallAudio(std::move(opened));
    engine::AudioClip::ClearCache();
  }
  void TearDown() override { engine::InstallAudio(nullptr); }

  // The sound object playing the bounce, once the game made one.
  engine::AudioSource* BounceSource() const {
    for (engine::SceneObject* object : runtime.FindAllWithTag("TempSounds")) {
      auto* source = object->GetComponent<engine::AudioSource>();
      if (source && source->Clip() && source->Clip()->Path() == "Sounds/BallBounce") return source;
    }
    return nullptr;
  }

  engine::SdlMixerAudioBackend* mixer = nullptr;
};

TEST_F(BounceSound, FirstBouncePlaysTheBounceChunkOnAMixerChannel) {
  StartLevel(runtime, 1);
  engine::AudioSource* bounce = nullptr;
  ASSERT_TRUE(FramesUntil([&] { return (bounce = BounceSource()) != nullptr; }, 300))
      << "the ball bounced within five seconds and the game asked for the sound";

  const Mix_Chunk* chunk = mixer->LoadedChunk(bounce->Clip()->File());
  ASSERT_NE(chunk, nullptr) << "the Ogg file decoded: " << bounce->Clip()->File();
  const std::vector<int> channels = mixer->ChannelsOf(bounce->Id());
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(Mix_GetChunk(channels.front()), chunk) << "the mixer was asked to play the loaded bounce chunk";
  EXPECT_GT(chunk->alen, 0u);
}

}  // namespace
