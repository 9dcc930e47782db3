/*
 * Sound clips are loaded here by resource path, without extension, from WAVE and Ogg Vorbis files
 * that each test writes into the fixture's folder. A load gives either a clip whose length was
 * worked out from the file, or null and a log line with the path. The tests follow both results
 * onward: a null clip is handed to a source, and a path in an object's JSON ends up as the clip of
 * its audio source.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/audio_fixture.h"

namespace {

using engine::AudioClip;

class AudioClipLoading : public AudioTest {};

TEST_F(AudioClipLoading, LengthComesFromTheFileHeader) {
  soundfiles::WriteWave(folder.File("Sounds/Plain.wav"), 1.5f);
  soundfiles::WriteWave(folder.File("Sounds/Tagged.wav"), 0.25f, /*extraChunk=*/true);
  // The length is 88200 samples / 44100 samples per second = 2.0 seconds.
  soundfiles::WriteVorbis(folder.File("Sounds/Music.ogg"), 44100, 88200);
  struct Case {
    const char* path;
    float seconds;
  };
  const Case cases[] = {
      {"Sounds/Plain", 1.5f},
      {"Sounds/Tagged", 0.25f},  // an odd-sized chunk before the data, padded to even
      {"Sounds/Music", 2.0f},    // samples of the last Ogg page over the Vorbis sample rate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const engine::AudioClipPtr clip = AudioClip::Load(c.path);
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), c.seconds);
    EXPECT_EQ(clip->Path(), c.path);
  }
  EXPECT_EQ(AudioClip::Load("Sounds/Music")->Name(), "Music");
  EXPECT_TRUE(log.Lines().empty());
}

// The count is taken after two loads of the same path, so the second failure has to stay silent. A
// source given the null clip accepts Play but never reaches the backend.
TEST_F(AudioClipLoading, MissingClipIsReportedOnceAndPlaysNothing) {
  EXPECT_EQ(AudioClip::Load("Sounds/Nowhere"), nullptr);
  EXPECT_EQ(AudioClip::Load("Sounds/Nowhere"), nullptr);
  EXPECT_EQ(log.Count("no clip 'Sounds/Nowhere'"), 1u);

  engine::AudioSource* source = MakeSource();
  source->SetClip(AudioClip::Load("Sounds/Nowhere"));
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(sound->Played().empty());
}

TEST_F(AudioClipLoading, UnreadableFileIsReportedWithTheReason) {
  // An ofstream does not create missing directories, so without this line neither file would be
  // written and the loads would fail for another reason.
  std::filesystem::create_directories(folder.File("Sounds"));
  // These twelve bytes carry the RIFF and WAVE tags and then end, so the file is recognised as
  // WAVE but has no chunks. The text file below matches neither format and gets the other reason.
  std::ofstream(folder.File("Sounds/Empty.wav"), std::ios::binary) << "RIFF0000WAVE";
  std::ofstream(folder.File("Sounds/Text.ogg"), std::ios::binary) << "not a sound";
  struct Case {
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {"Sounds/Empty", "WAVE file without a format and data chunk"},
      {"Sounds/Text", "not a WAVE or Ogg Vorbis file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(AudioClip::Load(c.path), nullptr);
    EXPECT_TRUE(log.Contains(std::string("cannot read clip '") + c.path + "': " + c.reason));
  }
}

TEST_F(AudioClipLoading, EditorFieldsNameTheClipByPath) {
  // The clip is added before the object is built, so the path in the JSON has something to resolve
  // to.
  AddClip("Sounds/Beep", 0.5f);
  engine::SceneObject* object =
      engine::Resources::Instantiate(nlohmann::json::parse(R"({"name": "Speaker", "components": [
          {"type": "AudioSource", "clip": "Sounds/Beep", "volume": 0.5, "mute": true, "loop": true}]})"),
                                     "test");
  ASSERT_NE(object, nullptr);
  auto* source = object->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->Clip(), nullptr);
  EXPECT_EQ(source->Clip()->Path(), "Sounds/Beep");
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  EXPECT_TRUE(source->Mute());
  EXPECT_TRUE(source->Loop());
}

}  // namespace
