// The game's own sound files as SDL2_mixer decodes and mixes them: every
// one-shot ends, faded out, before its object goes, and the loudest moments
// of play, mixed by SDL's disk audio driver into a file, keep clear of full
// scale.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/sdl_mixer_audio_backend.h"
#include "engine/store/settings.h"
#include "game/audio/bk_music.h"
#include "game/progress/brawn_manager.h"
#include "tests/support/runtime_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

const std::filesystem::path kSoundsFolder = std::filesystem::path(SPINDROP_ASSETS_DIR) / "Sounds";
constexpr const char* kMusicFile = "BGM.ogg";

// Sets SDL's audio driver (and the disk driver's file) for one mixer, then
// puts the environment back.
class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* driver, const std::string& diskFile = "") {
    Keep("SDL_AUDIODRIVER", driver);
    if (!diskFile.empty()) Keep("SDL_DISKAUDIOFILE", diskFile.c_str());
  }
  ~ScopedAudioDriver() {
    for (const auto& [name, old] : m_kept) {
      if (old) setenv(name.c_str(), old->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

 private:
  void Keep(const char* name, const char* value) {
    const char* old = std::getenv(name);
    m_kept.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name, value, 1);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> m_kept;
};

// 16-bit samples, every channel, as the mixer's device takes them.
struct DecodedSound {
  std::vector<int16_t> samples;
  int rate = 0;
  int channels = 0;
  double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
  // The largest magnitude over frames [from, to), 1.0 being full scale.
  double Peak(size_t fromFrame, size_t toFrame) const {
    int largest = 0;
    for (size_t i = fromFrame * channels; i < std::min(samples.size(), toFrame * channels); ++i)
      largest = std::max(largest, std::abs(static_cast<int>(samples[i])));
    return largest / 32768.0;
  }
  double Peak() const { return Peak(0, samples.size() / channels); }
};

class GameSounds : public testsupport::RuntimeTest {
 protected:
  GameSounds() {
    engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
    BrawnManager::ResetInstance();
  }
  ~GameSounds() override {
    engine::InstallAudio(nullptr);
    BKMusic::instance.Reset();
    BrawnManager::ResetInstance();
    engine::InstallSettings(nullptr);
  }

  // Opens and installs the mixer; false when SDL has no such driver here.
  static bool InstallMixer() {
    auto mixer = engine::SdlMixerAudioBackend::Open();
    if (!mixer) return false;
    engine::InstallAudio(std::move(mixer));
    return true;
  }

  // The file decoded to the open mixer's format, as the mixer plays it.
  static DecodedSound Decode(const std::filesystem::path& file) {
    DecodedSound sound;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&sound.rate, &format, &sound.channels)) {
      ADD_FAILURE() << "no mixer open";
      return sound;
    }
    EXPECT_EQ(format, AUDIO_S16SYS);
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
      ADD_FAILURE() << "cannot decode " << file << ": " << Mix_GetError();
      return sound;
    }
    sound.samples.resize(chunk->alen / sizeof(int16_t));
    std::memcpy(sound.samples.data(), chunk->abuf, sound.samples.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return sound;
  }

  // Every sound file played as a one-shot: all but the music.
  static std::vector<std::filesystem::path> OneShotFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kSoundsFolder))
      if (entry.path().filename() != kMusicFile) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }

  // The player as the scenes place it: its music source on its own object.
  static BKMusic* MakePlayer() {
    engine::SceneObject* object = engine::CreateObject("BKMusic");
    auto* music = object->AddComponent<engine::AudioSource>();
    music->SetLoop(true);
    auto* player = object->AddComponent<BKMusic>();
    player->bgmSource = music;
    return player;
  }
};

TEST_F(GameSounds, EveryOneShotEndsFadedOutWithinItsObjectsLifetime) {
  const ScopedAudioDriver dummy("dummy");
  if (!InstallMixer()) GTEST_SKIP() << "SDL2_mixer could not open the dummy audio driver";
  // The mixer starts a sound at its next buffer (1024 frames, 23 ms) after
  // the call; the object's removal is never early, only late by a frame.
  constexpr double kStartLatency = 0.05;
  const std::vector<std::filesystem::path> files = OneShotFiles();
  ASSERT_GE(files.size(), 6u) << "Button, BallBounce, ObjDestroy, Win, Lost, FDBtn";
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const DecodedSound sound = Decode(file);
    ASSERT_FALSE(sound.samples.empty());
    EXPECT_LE(sound.Seconds(), BKMusic::kSoundLifetime - kStartLatency) << "cut off before its end";
    // A fade to silence ends a few hundredths of its peak down in its
    // last millisecond; a clip trimmed to fit ends at full swing.
    const size_t frames = sound.samples.size() / sound.channels;
    const size_t lastMs = static_cast<size_t>(sound.rate / 1000);
    EXPECT_LT(sound.Peak(frames - lastMs, frames), 0.03 * sound.Peak()) << "the clip stops, not fades out";
  }
}

TEST_F(GameSounds, TheLoudestMomentsOfPlayStayClearOfFullScale) {
  struct Moment {
    const char* what;
    std::vector<std::string> sounds;  // started together, over the music at its loudest
  };
  const Moment moments[] = {
      // A power-mode fall: rings break every few frames as the ball drops
      // and it bounces on the one it smashes. Autoplayed levels 1 to 50 had
      // at most these four one-shots sounding at once.
      {"power-mode fall", {"Sounds/ObjDestroy", "Sounds/ObjDestroy", "Sounds/ObjDestroy", "Sounds/BallBounce"}},
      {"finish", {"Sounds/Win", "Sounds/ObjDestroy", "Sounds/BallBounce"}},
      {"death", {"Sounds/Lost", "Sounds/BallBounce"}},
  };
  double musicPeakSeconds = 0.0;
  {
    const ScopedAudioDriver dummy("dummy");
    if (!InstallMixer()) GTEST_SKIP() << "SDL2_mixer could not open the dummy audio driver";
    const DecodedSound music = Decode(kSoundsFolder / kMusicFile);
    const auto loudest = std::max_element(music.samples.begin(), music.samples.end(),
                                          [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    musicPeakSeconds =
        static_cast<double>(loudest - music.samples.begin()) / music.channels / static_cast<double>(music.rate);
    engine::InstallAudio(nullptr);
  }

  engine::testing::TempFolder folder;
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.what);
    const std::string file = folder.File(std::string(moment.what) + ".raw");
    DecodedSound mix;
    {
      const ScopedAudioDriver disk("disk", file);
      if (!InstallMixer()) GTEST_SKIP() << "SDL2_mixer could not open the disk audio driver";
    }
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&mix.rate, &format, &mix.channels));
    ASSERT_EQ(format, AUDIO_S16SYS) << "the disk driver writes the device's own samples";
    BKMusic* player = MakePlayer();
    BrawnManager& progress = BrawnManager::Instance();
    ASSERT_FLOAT_EQ(progress.MusicValue(), 1.0f);
    ASSERT_FLOAT_EQ(progress.SoundValue(), 1.0f);
    player->PlayMusic("Sounds/BGM");
    player->bgmSource->SetTime(static_cast<float>(std::max(0.0, musicPeakSeconds - 0.1)));
    // Decoded once, silently, so that the loud ones start in the same buffer.
    progress.SetSoundValue(0.0f);
    for (const std::string& sound : moment.sounds) player->PlaySound(sound);
    progress.SetSoundValue(1.0f);
    const uintmax_t before = std::filesystem::file_size(file);
    for (const std::string& sound : moment.sounds) player->PlaySound(sound);
    // The driver writes the mix as it plays it, in real time: wait for the
    // sounds' first 0.4 s (a busy machine only makes it slower).
    const uintmax_t wanted = before + static_cast<uintmax_t>(0.4 * mix.rate) * mix.channels * sizeof(int16_t);
    for (int wait = 0; wait < 1000 && std::filesystem::file_size(file) < wanted; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    engine::InstallAudio(nullptr);  // closes the device and its file
    engine::Destroy(&player->Owner());
    for (engine::SceneObject* sound : runtime.FindAllWithTag("TempSounds")) engine::Destroy(sound);
    Frames(1);

    std::ifstream in(file, std::ios::binary);
    mix.samples.resize(std::filesystem::file_size(file) / sizeof(int16_t));
    in.read(reinterpret_cast<char*>(mix.samples.data()), static_cast<std::streamsize>(mix.samples.size() * 2));
    ASSERT_GE(std::filesystem::file_size(file), wanted) << "the disk driver wrote the mix as it played";
    EXPECT_GT(mix.Peak(), 0.2) << "something was heard";
    EXPECT_LT(mix.Peak(), 0.9) << "the mix keeps its headroom";
  }
}

}  // namespace
