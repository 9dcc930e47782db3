// The SDL2_mixer backend on SDL's dummy audio driver: it opens like a real
// device, mixes on its own thread and answers what each channel plays.
#include "engine/audio/sdl_mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/audio_fixture.h"

namespace {

// Keeps an environment variable at a value for one test, then puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer be valid after the environment changes.
    if (const char* old = std::getenv(name)) m_old = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    // A variable that did not exist before is removed again rather than left empty, since a set
    // but empty variable is not the same as an unset one.
    if (m_old) setenv(m_name, m_old->c_str(), 1);
    else unsetenv(m_name);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; a string literal does.
  const char* m_name;
  // Empty when the variable was not set, which differs from holding an empty string.
  std::optional<std::string> m_old;
};

// Runs sources against the real mixer in place of the silent backend. The installed backend is
// owned by the audio system; the mixer pointer only looks into it and is valid until TearDown
// installs null.
class SdlMixerBackend : public AudioTest {
 protected:
  void SetUp() override {
    // An existing choice (disk, or a real device on a desktop) is kept.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto opened = engine::SdlMixerAudioBackend::Open();
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test sees a null
    // mixer. TearDown still runs, with nothing of this fixture installed.
    if (!opened) GTEST_SKIP() << "SDL2_mixer could not open even the dummy audio driver";
    mixer = opened.get();
    engine::InstallAudio(std::move(opened));
  }
  void TearDown() override { engine::InstallAudio(nullptr); }

  // The one channel the source plays on; -1 (and a failure) otherwise.
  int OnlyChannelOf(const engine::AudioSource& source) const {
    // The size check does not end the test, so an empty list still has to give a value. Callers
    // assert that the channel is at least 0 before they pass it to the mixer, where -1 has a
    // meaning of its own.
    const std::vector<int> channels = mixer->ChannelsOf(source.Id());
    EXPECT_EQ(channels.size(), 1u);
    return channels.empty() ? -1 : channels.front();
  }

  engine::SdlMixerAudioBackend* mixer = nullptr;
};

TEST_F(SdlMixerBackend, OneShotPlaysTheLoadedChunkAndStopEndsIt) {
  const engine::AudioClipPtr clip = Clip("Sounds/Long", 5.0f);
  engine::AudioSource* source = MakeSource();
  source->PlayOneShot(clip);

  const int channel = OnlyChannelOf(*source);
  ASSERT_GE(channel, 0);
  // Loaded chunks are looked up by the clip's file, not by its resource path. Without this check,
  // two null pointers would satisfy the comparison below.
  ASSERT_NE(mixer->LoadedChunk(clip->File()), nullptr);
  EXPECT_EQ(Mix_GetChunk(channel), mixer->LoadedChunk(clip->File())) << "the mixer plays the cached chunk";
  EXPECT_TRUE(Mix_Playing(channel));

  source->Stop();
  EXPECT_FALSE(Mix_Playing(channel)) << "Stop reaches one-shots";
  EXPECT_TRUE(mixer->ChannelsOf(source->Id()).empty());
}

TEST_F(SdlMixerBackend, SourceVolumeMuteAndListenerVolumeSetTheChannelVolume) {
  engine::AudioSource* source = MakeSource();
  source->SetClip(Clip("Sounds/Long", 5.0f));
  source->SetVolume(0.5f);
  source->Play();
  const int channel = OnlyChannelOf(*source);
  ASSERT_GE(channel, 0);
  // Passing -1 as the volume asks for the current value without changing it. MIX_MAX_VOLUME is
  // 128, so half volume reads 64.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);

  // The factors multiply: 128 * 0.5 * 0.5 = 32. The channel is already playing, so the change must
  // reach running voices and not just later plays.
  engine::AudioListener::SetVolume(0.5f);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4) << "listener volume scales every voice";
  source->SetMute(true);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  // Mute leaves the source and listener volumes alone, so lifting it brings back the same 32.
  source->SetMute(false);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);

  source->Play();  // starts over: the earlier voice is replaced, not doubled
  EXPECT_EQ(mixer->ChannelsOf(source->Id()).size(), 1u);
}

// SDL2_mixer has a single music stream beside its chunk channels. A looping source is put on that
// stream, which is why it shows up in StreamsMusic and not in ChannelsOf. Its volume is set
// separately as well: 128 * 0.25 = 32.
TEST_F(SdlMixerBackend, LoopingSourceStreamsOnTheMusicChannel) {
  engine::AudioSource* music = MakeSource("music");
  music->SetClip(Clip("Sounds/Tune", 5.0f));
  music->SetLoop(true);
  music->SetVolume(0.25f);
  music->Play();
  EXPECT_TRUE(mixer->StreamsMusic(music->Id()));
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_TRUE(mixer->ChannelsOf(music->Id()).empty()) << "music takes no chunk channel";
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

  engine::AudioSource* click = MakeSource("click");
  click->PlayOneShot(Clip("Sounds/Click", 1.0f));
  EXPECT_TRUE(Mix_PlayingMusic()) << "a one-shot plays over the music";

  // Mix_PlayingMusic still answers true for music that is merely paused in the mixer. False here
  // means that the backend halts the stream and gives it up, leaving it to the source to remember
  // the playhead.
  music->Pause();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_FALSE(mixer->StreamsMusic(music->Id()));
}

TEST_F(SdlMixerBackend, FileThatCannotBeDecodedIsReportedOnceAndPlaysNothing) {
  // The clip is built by hand because AudioClip::Load would return null for a missing file. This
  // way the failure happens in the backend, when it first needs the sound data.
  auto broken = std::make_shared<const engine::AudioClip>("Sounds/Fake", folder.File("Sounds/Missing.ogg"), 1.0f);
  engine::AudioSource* source = MakeSource();
  source->PlayOneShot(broken);
  source->PlayOneShot(broken);
  EXPECT_TRUE(mixer->ChannelsOf(source->Id()).empty());
  EXPECT_EQ(log.Count("cannot decode"), 1u);
}

TEST(SdlMixerBackendWithoutDevice, OpenFailsWithOneLogLineAndSoundStaysSilent) {
  engine::LogCapture log;
  engine::LogSetStderr(false);
  {
    // The inner block ends the override before the rest of the test, so the driver choice is back
    // in place for the tests that follow. A null result is the whole failure signal; the caller
    // gets no exception.
    const ScopedEnv noDriver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_EQ(engine::SdlMixerAudioBackend::Open(), nullptr);
  }
  engine::LogSetStderr(true);
  EXPECT_EQ(log.Count("the game runs silently"), 1u);
}

}  // namespace
