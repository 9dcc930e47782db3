/*
 * Audio sources are driven against a silent backend that records each play, so a test can compare
 * the source's own view (IsPlaying, Time) with what the backend was told and still holds as
 * sounding. Time moves only through RunFor and Frames, which makes playhead positions predictable.
 * A source's clip has a playhead that Pause keeps and Stop rewinds, while one-shots sound beside
 * it without counting as playing. The listener volume is global and is carried over to whichever
 * backend is installed.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "tests/support/audio_fixture.h"

namespace {

class AudioSourcePlayback : public AudioTest {};

TEST_F(AudioSourcePlayback, PlayTellsTheBackendTheClipTheSourceAndItsMix) {
  engine::AudioSource* source = MakeSource("Music");
  source->SetClip(Clip("Sounds/Beep", 1.0f));
  source->SetVolume(0.4f);
  source->SetMute(true);
  source->SetLoop(true);
  source->Play();

  const engine::PlayedSound played = LastPlayed();
  EXPECT_EQ(played.clip, "Sounds/Beep");
  EXPECT_EQ(played.source, source->Id());
  EXPECT_EQ(played.sourceName, "Music");
  EXPECT_FLOAT_EQ(played.volume, 0.4f);
  EXPECT_TRUE(played.mute);
  EXPECT_TRUE(played.loop);
  EXPECT_FALSE(played.oneShot);
  EXPECT_TRUE(sound->IsSounding(source->Id()));
}

TEST_F(AudioSourcePlayback, PlaysUntilTheClipRunsOutOnTheRealClock) {
  engine::AudioSource* source = MakeSource();
  source->SetClip(Clip("Sounds/Beep", 0.5f));
  engine::Time::SetTimeScale(0.0f);  // a paused game keeps its sound going
  source->Play();
  RunFor(0.25f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.25f, 1e-4f);
  // 0.25 + 0.3 = 0.55 seconds is past the 0.5 second clip, so the source stops by itself and its
  // playhead returns to 0.
  RunFor(0.3f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourcePlayback, LoopingWrapsAndLoopOffLetsTheRoundEnd) {
  engine::AudioSource* source = MakeSource();
  source->SetClip(Clip("Sounds/Beep", 0.5f));
  source->SetLoop(true);
  source->Play();
  // Two full rounds take 1.0 second, so 1.2 seconds in, the playhead is 1.2 - 2 * 0.5 = 0.2 into
  // the third.
  RunFor(1.2f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.2f, 1e-3f);

  source->SetLoop(false);  // the rest of this round still plays
  RunFor(0.2f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.4f, 1e-3f);
  // 0.4 + 0.15 = 0.55 crosses the end of the clip, and with looping off there is no further wrap.
  RunFor(0.15f);
  EXPECT_FALSE(source->IsPlaying());
}

// What Play does depends on the state it finds: it resumes after Pause, but starts from 0 when the
// source is already playing or was stopped. The fromSeconds of the latest recorded play tells
// these cases apart.
TEST_F(AudioSourcePlayback, PauseKeepsThePlayheadAndPlayGoesOnFromIt) {
  engine::AudioSource* source = MakeSource();
  source->SetClip(Clip("Sounds/Song", 2.0f));
  source->Play();
  RunFor(0.5f);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(sound->IsSounding(source->Id()));
  // A second passes while paused, twice what was played so far, and the playhead has to stay at
  // 0.5.
  RunFor(1.0f);
  EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);

  source->Play();
  EXPECT_NEAR(LastPlayed().fromSeconds, 0.5f, 1e-4f);
  RunFor(0.25f);
  EXPECT_NEAR(source->Time(), 0.75f, 1e-4f);

  source->Play();  // while playing: starts over
  EXPECT_EQ(LastPlayed().fromSeconds, 0.0f);
  RunFor(0.25f);
  source->Stop();
  EXPECT_EQ(source->Time(), 0.0f);
  source->Play();
  EXPECT_EQ(LastPlayed().fromSeconds, 0.0f);
}

TEST_F(AudioSourcePlayback, SetTimeSeeksWithinTheClip) {
  engine::AudioSource* source = MakeSource();
  source->SetClip(Clip("Sounds/Song", 2.0f));
  source->Play();
  source->SetTime(1.5f);
  // The playhead counts on from the seek: 1.5 + 0.25 = 1.75. The next 0.3 seconds bring it to
  // 2.05, past the 2 second end, although the source has run for only 0.55 seconds.
  RunFor(0.25f);
  EXPECT_NEAR(source->Time(), 1.75f, 1e-4f);
  RunFor(0.3f);
  EXPECT_FALSE(source->IsPlaying()) << "the seek brought the end closer";

  // A seek on a source that is not playing is kept for the next Play. 9.0 exceeds the 2 second
  // clip and becomes 2.0.
  source->SetTime(9.0f);
  source->Play();
  EXPECT_FLOAT_EQ(LastPlayed().fromSeconds, 2.0f) << "clamped to the clip";
}

TEST_F(AudioSourcePlayback, OneShotsPlayOverTheClipAndStopWithTheSource) {
  engine::AudioSource* source = MakeSource();
  source->SetVolume(0.8f);
  // The backend gets one final volume, 0.8 * 0.5 = 0.4, and not the two factors.
  source->PlayOneShot(Clip("Sounds/Beep", 0.5f), 0.5f);
  const engine::PlayedSound shot = LastPlayed();
  EXPECT_TRUE(shot.oneShot);
  EXPECT_FLOAT_EQ(shot.volume, 0.4f) << "the source volume times the scale";
  EXPECT_FALSE(source->IsPlaying()) << "a one-shot is not the source's clip";
  EXPECT_TRUE(sound->IsSounding(source->Id()));

  // No clip is set, so this shows that Stop reaches one-shots even when the source itself is not
  // playing.
  source->Stop();
  EXPECT_FALSE(sound->IsSounding(source->Id()));
}

TEST_F(AudioSourcePlayback, DisablingOrDestroyingCutsTheSound) {
  const engine::AudioClipPtr clip = Clip("Sounds/Song", 2.0f);
  engine::AudioSource* disabled = MakeSource("disabled");
  engine::AudioSource* destroyed = MakeSource("destroyed");
  for (engine::AudioSource* s : {disabled, destroyed}) {
    s->SetClip(clip);
    s->Play();
  }
  // The id is copied out first because the destroyed component must not be touched after the frame
  // below has run; the backend can still be asked by id.
  const engine::ObjectId destroyedId = destroyed->Id();
  disabled->SetEnabled(false);
  engine::Destroy(&destroyed->Owner());
  Frames(1);
  EXPECT_FALSE(disabled->IsPlaying());
  EXPECT_FALSE(sound->IsSounding(disabled->Id()));
  EXPECT_FALSE(sound->IsSounding(destroyedId));
}

// Both ways to play are refused, and each refusal is logged: the two calls give two lines, unlike
// a missing clip, which is reported once per path.
TEST_F(AudioSourcePlayback, InactiveSourceRefusesToPlay) {
  engine::AudioSource* source = MakeSource("Hidden");
  source->SetClip(Clip("Sounds/Beep", 0.5f));
  source->Owner().SetActive(false);
  source->Play();
  source->PlayOneShot(source->Clip());
  EXPECT_TRUE(sound->Played().empty());
  EXPECT_EQ(log.Count("cannot play on the disabled or inactive audio source of 'Hidden'"), 2u);
}

TEST_F(AudioSourcePlayback, NewClipStopsTheOldOne) {
  engine::AudioSource* source = MakeSource();
  source->SetClip(Clip("Sounds/Song", 2.0f));
  source->Play();
  // Setting a clip does not start it. The old sound ends and the source stays stopped until the
  // next Play.
  source->SetClip(Clip("Sounds/Beep", 0.5f));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(sound->IsSounding(source->Id()));
}

// Values outside the range are clamped rather than refused, so 1.5 becomes 1 and -0.5 becomes 0.
// The listener volume follows the same rule.
TEST_F(AudioSourcePlayback, VolumesStayWithinZeroAndOne) {
  engine::AudioSource* source = MakeSource();
  source->SetVolume(1.5f);
  EXPECT_EQ(source->Volume(), 1.0f);
  source->SetVolume(-0.5f);
  EXPECT_EQ(source->Volume(), 0.0f);
  engine::AudioListener::SetVolume(3.0f);
  EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
}

class AudioListenerVolume : public AudioTest {};

TEST_F(AudioListenerVolume, ReachesTheBackendAndOneInstalledLater) {
  engine::AudioListener::SetVolume(0.3f);
  EXPECT_FLOAT_EQ(sound->ListenerVolume(), 0.3f);

  auto later = std::make_unique<engine::SilentAudioBackend>();
  // The raw pointer is taken before the move, since the unique_ptr is empty once InstallAudio owns
  // the backend.
  engine::SilentAudioBackend* laterBackend = later.get();
  engine::InstallAudio(std::move(later));
  // The fixture's pointer has to follow the installed backend, or it would still name the one just
  // replaced.
  sound = laterBackend;
  EXPECT_FLOAT_EQ(laterBackend->ListenerVolume(), 0.3f);
}

class AudioSilentBackend : public AudioTest {};

// One play of the first clip and kKeptPlays of the other make one more than the record holds. The
// front entry is the oldest one kept, so finding the other clip there proves that the first was
// dropped.
TEST_F(AudioSilentBackend, KeepsOnlyTheLatestPlays) {
  engine::AudioSource* source = MakeSource();
  const engine::AudioClipPtr first = Clip("Sounds/First", 0.1f);
  const engine::AudioClipPtr other = Clip("Sounds/Other", 0.1f);
  source->PlayOneShot(first);
  for (size_t i = 0; i < engine::SilentAudioBackend::kKeptPlays; ++i) source->PlayOneShot(other);
  EXPECT_EQ(sound->Played().size(), engine::SilentAudioBackend::kKeptPlays);
  EXPECT_EQ(sound->Played().front().clip, "Sounds/Other") << "the oldest play made room";
}

}  // namespace
