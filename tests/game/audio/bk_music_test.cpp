/*
 * Exercises BKMusic as the one living player: its music source, its throw-away sound objects, the
 * calls that turn all audio off and on, and the chain of voice lines. The tests call the player
 * and read the outcome from the recorded playbacks in sound, the objects in TempSounds(), the log
 * and the stored volumes. Removed objects and follow-up voice lines are checked after Frames or
 * RunFor has moved the runtime on. Volumes live in the settings, so a test can change them between
 * two playbacks and expect the next one to follow.
 */
#include "game/audio/bk_music.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/bk_music_fixture.h"

namespace {

// Adds nothing to BKMusicTest; a class of its own gives the group a suite name that gtest can
// filter on.
class BKMusicLaunch : public BKMusicTest {};

TEST_F(BKMusicLaunch, CreationKeepsTheStoredVolumesAndTheObjectSurvivesSceneLoads) {
  // Written before the player exists, as an earlier run would leave them. The 0.0 matters most: it
  // is a valid stored volume and must not be taken for one that was never stored.
  engine::Settings().SetFloat(BrawnManager::MusicPPName, 0.2f);
  engine::Settings().SetFloat(BrawnManager::SoundPPName, 0.0f);  // switched off in the last run
  // A Ref turns false once its object is destroyed, which a raw pointer could not show after the
  // scene load.
  const engine::Ref<BKMusic> player = MakePlayer();

  EXPECT_EQ(BKMusic::Instance(), player.Get());
  EXPECT_FLOAT_EQ(engine::Settings().GetFloat(BrawnManager::MusicPPName), 0.2f);
  EXPECT_FLOAT_EQ(engine::Settings().GetFloat(BrawnManager::SoundPPName), 0.0f);
  player->PlayMusic("Sounds/BGM");
  EXPECT_FLOAT_EQ(LastPlayed().volume, 0.2f);

  runtime.Scenes().Register("Next", [] {});
  runtime.Scenes().LoadScene("Next");
  Frames(2);
  EXPECT_TRUE(player);
}

TEST_F(BKMusicLaunch, APlayerMadeWhileOneLivesGoesAgainAndOneMadeAfterItTakesItsPlace) {
  const engine::Ref<BKMusic> first = MakePlayer();
  const engine::Ref<BKMusic> second = MakePlayer();
  // The frame lets the surplus player's removal take effect before the Ref and the object count
  // are read.
  Frames(1);
  EXPECT_FALSE(second) << "its object went with it";
  EXPECT_EQ(runtime.FindObjectsOfType<BKMusic>(true).size(), 1u);
  EXPECT_EQ(BKMusic::Instance(), first.Get());

  engine::Destroy(&first->Owner());
  // The first player has to be gone before the third is made, or the third would be the surplus
  // one.
  Frames(1);
  const engine::Ref<BKMusic> third = MakePlayer();
  Frames(1);
  EXPECT_TRUE(third);
  EXPECT_EQ(BKMusic::Instance(), third.Get());
}

TEST_F(BKMusicLaunch, VolumesNeverStoredOrUnusableStartAudible) {
  // With stored false the key stays absent and value is unused. An absent volume is normal and
  // must not be logged, while -3 and not-a-number are replaced by 1 and reported.
  struct Case {
    const char* what;
    bool stored;
    float value;
    bool reported;
  };
  for (const Case& c : {Case{"first launch", false, 0.0f, false}, Case{"negative", true, -3.0f, true},
                        Case{"not a number", true, std::nanf(""), true}}) {
    SCOPED_TRACE(c.what);
    // Each case gets an empty store and a cleared log, so neither a volume nor a message from the
    // case before can decide its result.
    engine::InstallSettings(engine::KeyValueStore::OpenInMemory());
    log.Clear();
    if (c.stored) {
      engine::Settings().SetFloat(BrawnManager::MusicPPName, c.value);
      engine::Settings().SetFloat(BrawnManager::SoundPPName, c.value);
    }
    BKMusic* player = MakePlayer();
    EXPECT_FLOAT_EQ(Progress().MusicValue(), 1.0f);
    EXPECT_FLOAT_EQ(Progress().SoundValue(), 1.0f);
    EXPECT_EQ(log.Contains("not a volume; it starts at 1 again"), c.reported);
    engine::Destroy(&player->Owner());  // one player lives at a time: the next case makes its own
    Frames(1);
  }
}

class BKMusicMusic : public BKMusicTest {};

TEST_F(BKMusicMusic, PlayMusicStartsOverAtTheStoredMusicVolumeAndStopMusicSilences) {
  BKMusic* player = MakePlayer();
  engine::AudioSource* music = player->bgmSource.Get();
  // Stored after the player was made, so 0.6 reaches the source only if PlayMusic reads the value
  // when called.
  Progress().SetMusicValue(0.6f);
  player->PlayMusic("Sounds/BGM");
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->Clip()->Path(), "Sounds/BGM");
  EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
  EXPECT_EQ(LastPlayed().source, music->Id());
  // The message names the clip without its folder: BGM for Sounds/BGM.
  EXPECT_TRUE(log.Contains("播放音乐BGM"));

  // Moves the playback position away from 0, so that the zero expected after StopMusic means it
  // was rewound.
  RunFor(1.0f);
  player->StopMusic();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(music->Time(), 0.0f);
  EXPECT_EQ(music->Volume(), 0.0f);
  EXPECT_TRUE(music->Mute());
  EXPECT_FALSE(sound->IsSounding(music->Id()));

  Progress().SetMusicValue(0.8f);
  player->PlayMusic("Sounds/BGM");
  EXPECT_FALSE(music->Mute()) << "PlayMusic unmutes what StopMusic muted";
  EXPECT_FLOAT_EQ(music->Volume(), 0.8f) << "the volume is read at every playback";
  EXPECT_EQ(LastPlayed().fromSeconds, 0.0f);
  EXPECT_FALSE(LastPlayed().mute);
}

TEST_F(BKMusicMusic, WithoutAMusicSourceNothingPlaysAndItIsReported) {
  BKMusic* player = MakePlayer();
  // With the source unset, both calls must return without touching it, each leaving its own
  // message.
  player->bgmSource = nullptr;
  player->PlayMusic("Sounds/BGM");
  player->StopMusic();
  EXPECT_TRUE(log.Contains("has no bgmSource; music 'Sounds/BGM' not played"));
  EXPECT_TRUE(log.Contains("has no bgmSource; no music to stop"));
  EXPECT_TRUE(sound->Played().empty());
}

class BKMusicSounds : public BKMusicTest {};

TEST_F(BKMusicSounds, EachSoundIsAThrowAwayObjectAtTheStoredSoundVolume) {
  BKMusic* player = MakePlayer();
  Progress().SetSoundValue(0.7f);
  player->PlaySound("Sounds/Button");

  const auto sounds = TempSounds();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]->Name(), "SoundTempObj");
  engine::AudioSource* source = SoundOf(sounds[0]);
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(LastPlayed().clip, "Sounds/Button");
  EXPECT_EQ(LastPlayed().sourceName, "SoundTempObj");
  EXPECT_FLOAT_EQ(LastPlayed().volume, 0.7f);
  // The clip plays as the source's own and not as a one-shot.
  EXPECT_FALSE(LastPlayed().oneShot);
}

TEST_F(BKMusicSounds, OverlappingSoundsEachGoAfterTheirOwnTime) {
  BKMusic* player = MakePlayer();
  player->PlaySound("Sounds/Button");        // at 0.0, gone at 1.0
  player->PlaySound("Sounds/Button", 2.0f);  // at 0.0, gone at 2.0
  RunFor(0.5f);
  player->PlaySound("Sounds/Button");         // at 0.5, gone at 1.5
  player->PlaySound("Sounds/Button", 0.25f);  // at 0.5, gone at 0.75
  EXPECT_EQ(TempSounds().size(), 4u);
  // The objects go in the order fourth, first, third, second, so neither one shared timer nor a
  // first-in, first-out queue would pass. Each check comes at least 0.05 s after a removal is due,
  // which leaves room for the frame it falls in.
  RunFor(0.3f);  // 0.8
  EXPECT_EQ(TempSounds().size(), 3u);
  RunFor(0.3f);  // 1.1
  EXPECT_EQ(TempSounds().size(), 2u);
  RunFor(0.5f);  // 1.6
  EXPECT_EQ(TempSounds().size(), 1u);
  RunFor(0.5f);  // 2.1
  EXPECT_TRUE(TempSounds().empty());
}

TEST_F(BKMusicSounds, ALongClipIsCutOffWhenItsObjectGoes) {
  BKMusic* player = MakePlayer();
  player->PlaySound("Sounds/Win");  // 2.5 s of jingle, 1.0 s of object
  // The id is copied now because the source cannot be asked for it once its object is gone.
  const engine::ObjectId source = LastPlayed().source;
  // 1.05 s is past the object's 1.0 s but well short of the clip's 2.5 s, so silence here comes
  // from the removal and not from the clip ending.
  RunFor(1.05f);
  EXPECT_TRUE(TempSounds().empty());
  EXPECT_FALSE(sound->IsSounding(source));
}

TEST_F(BKMusicSounds, ASceneLoadRemovesSoundsBeforeTheirTime) {
  runtime.Scenes().Register("Home", [] {});
  runtime.Scenes().Register("Level", [] {});
  const engine::Ref<BKMusic> player = MakePlayer();
  runtime.Scenes().LoadScene("Home");
  Frames(1);
  // A lifetime of 5 s cannot run out in the one frame that follows, so only the scene load can
  // remove this sound.
  player->PlaySound("Sounds/Button", 5.0f);
  runtime.Scenes().LoadScene("Level");
  Frames(1);
  EXPECT_TRUE(TempSounds().empty());
  EXPECT_TRUE(player);
}

TEST_F(BKMusicSounds, APreparedSourceRestartsFromTheTopUnmutedAndOnce) {
  BKMusic* player = MakePlayer();
  engine::AudioSource* prepared = MakeSource("Click");
  prepared->SetClip(Clip("Sounds/Song", 2.0f));
  // The source is set up as the opposite of what is expected: looping, muted and half a second
  // into its clip. PlaySound(0) has to undo all three, so playback starts from 0 and not from 0.5.
  prepared->SetLoop(true);
  prepared->SetMute(true);
  prepared->Play();
  RunFor(0.5f);
  player->BtnSources = {prepared};
  Progress().SetSoundValue(0.9f);

  player->PlaySound(0);
  EXPECT_TRUE(prepared->IsPlaying());
  EXPECT_EQ(LastPlayed().fromSeconds, 0.0f);
  EXPECT_FLOAT_EQ(LastPlayed().volume, 0.9f);
  EXPECT_FALSE(LastPlayed().mute);
  EXPECT_FALSE(LastPlayed().loop);
  // Just past the 2.0 s clip: a source still looping would be playing its second round now.
  RunFor(2.05f);
  EXPECT_FALSE(prepared->IsPlaying()) << "loop is off: it plays once";
}

TEST_F(BKMusicSounds, AnEmptyPreparedSlotIsReported) {
  BKMusic* player = MakePlayer();
  // Index 0 is in range and the slot itself is null, so this covers an unfilled entry and not a
  // bad index.
  player->BtnSources = {nullptr};
  player->PlaySound(0);
  EXPECT_TRUE(log.Contains("BtnSources[0] is empty"));
}

class BKMusicAllAudio : public BKMusicTest {};

TEST_F(BKMusicAllAudio, StopSoundsSilencesEverythingYetClicksStillMakeObjects) {
  BKMusic* player = MakePlayer();
  // The names carry no folder: V0 is played as the clip Sounds/V0, which is why the clips are
  // added under that path.
  player->talkVoiceRes = {"V0", "V1", "V2", "V3"};
  for (const char* name : {"Sounds/V0", "Sounds/V1", "Sounds/V2", "Sounds/V3"}) AddClip(name, 0.5f);
  player->PlayMusic("Sounds/BGM");
  player->PlayVoice();
  player->PlaySound("Sounds/Button");

  player->StopSounds();
  Frames(1);
  EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
  // The volume is read from the backend as well, to show that the change got past the engine's own
  // value.
  EXPECT_EQ(sound->ListenerVolume(), 0.0f);
  EXPECT_EQ(Progress().MusicValue(), 0.0f);
  EXPECT_EQ(Progress().SoundValue(), 0.0f);
  EXPECT_TRUE(player->isStopVoice);
  EXPECT_TRUE(TempSounds().empty()) << "the voice line and the click were cut off";

  // StopSounds does not block PlaySound. The object is still made, and its volume is 0 because the
  // stored sound value is 0.
  player->PlaySound("Sounds/Button");
  EXPECT_EQ(TempSounds().size(), 1u);
  EXPECT_EQ(LastPlayed().volume, 0.0f);

  // Next launch: a new player, and the audio stays off as it was left.
  MakePlayer();
  player = BKMusic::Instance();
  player->PlaySound("Sounds/Button");
  EXPECT_EQ(LastPlayed().volume, 0.0f);
  player->PlayMusic("Sounds/BGM");
  EXPECT_EQ(LastPlayed().volume, 0.0f);
}

TEST_F(BKMusicAllAudio, OpenSoundsTurnsAudioBackOnButVoicesStayOff) {
  BKMusic* player = MakePlayer();
  player->talkVoiceRes = {"V0", "V1", "V2", "V3"};
  for (const char* name : {"Sounds/V0", "Sounds/V1", "Sounds/V2", "Sounds/V3"}) AddClip(name, 0.5f);
  player->StopSounds();
  player->OpenSounds();
  EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
  EXPECT_EQ(Progress().MusicValue(), 1.0f);
  EXPECT_EQ(Progress().SoundValue(), 1.0f);

  // Counting from here leaves out earlier playbacks. The 2 s run below would fit about four lines
  // of 0.5 s, so a count that stays at 1 shows that the chain has ended.
  const size_t before = sound->Played().size();
  player->PlayVoice();
  EXPECT_EQ(ClipsPlayedSince(before).size(), 1u) << "the line starts";
  Frames(1);
  EXPECT_TRUE(TempSounds().empty()) << "and is removed at once";
  RunFor(2.0f);
  EXPECT_EQ(ClipsPlayedSince(before).size(), 1u) << "no chain follows";
}

class BKMusicVoice : public BKMusicTest {
 protected:
  BKMusic* MakeTalkingPlayer() {
    // Five clips of 0.5 s, one more than the four names that are drawn from, so a draw reaching
    // too far would show up as V4.
    for (const char* name : {"Sounds/V0", "Sounds/V1", "Sounds/V2", "Sounds/V3", "Sounds/V4"}) AddClip(name, 0.5f);
    BKMusic* player = MakePlayer();
    player->talkVoiceRes = {"V0", "V1", "V2", "V3", "V4"};
    return player;
  }
};

TEST_F(BKMusicVoice, LinesFollowOneAnotherFromTheFirstFourNames) {
  BKMusic* player = MakeTalkingPlayer();
  player->PlayVoice();
  ASSERT_EQ(TempSounds().size(), 1u);
  const engine::Ref<engine::SceneObject> firstLine = TempSounds().front();
  EXPECT_EQ(sound->Played().size(), 1u);
  RunFor(0.52f);
  EXPECT_EQ(sound->Played().size(), 2u) << "the next line starts when the first has played out";
  RunFor(0.9f);  // 1.42: the first line ended at 0.5 and lingers for a second
  EXPECT_TRUE(firstLine);
  // The run is now at 0.52 + 0.9 + 0.2 = 1.62 s, past the 1.5 s at which the first line's object
  // is due to go; at 1.42 s it still had to be there.
  RunFor(0.2f);
  EXPECT_FALSE(firstLine);

  RunFor(10.0f);
  const auto clips = ClipsPlayedSince(0);
  // 11.62 s of 0.5 s lines gives about 23 starts, and the bound of 20 allows for the frame lost at
  // each change. So many draws also give V4 a real chance to appear: if all five names were
  // equally likely, 21 draws would miss it less than once in 100 runs.
  EXPECT_GT(clips.size(), 20u);
  for (const std::string& clip : clips) EXPECT_NE(clip, "Sounds/V4") << "only the first four names are drawn";
}

TEST_F(BKMusicVoice, ClaerVoiceCutsTheLineAndEndsTheChain) {
  BKMusic* player = MakeTalkingPlayer();
  player->PlayVoice();
  // The line is 0.5 s long, so it is still sounding when it is cut.
  RunFor(0.2f);
  player->ClaerVoice();
  Frames(1);
  EXPECT_TRUE(TempSounds().empty());
  EXPECT_TRUE(player->isStopVoice);
  // Long enough for about six more lines, so one playback in total means that nothing was queued
  // behind the cut.
  RunFor(3.0f);
  EXPECT_EQ(sound->Played().size(), 1u);
}

TEST_F(BKMusicVoice, GivenClipsChainTheSameWay) {
  BKMusic* player = MakePlayer();
  player->PlayVoice({Clip("Sounds/A", 0.5f), Clip("Sounds/B", 0.5f)});
  RunFor(3.0f);
  const auto clips = ClipsPlayedSince(0);
  // Lines of 0.5 s start at about 0, 0.5, 1.0, 1.5, 2.0 and 2.5 s, which makes six within the 3 s.
  EXPECT_GE(clips.size(), 6u);
  for (const std::string& clip : clips) EXPECT_TRUE(clip == "Sounds/A" || clip == "Sounds/B") << clip;
}

TEST_F(BKMusicVoice, TooFewVoiceNamesAreReported) {
  BKMusic* player = MakeTalkingPlayer();
  // Both overloads get an empty list, and each must report it and return without making an object.
  player->talkVoiceRes = {};
  player->PlayVoice();
  player->PlayVoice(std::vector<engine::AudioClipPtr>{});
  EXPECT_TRUE(log.Contains("talkVoiceRes holds no voice names"));
  EXPECT_TRUE(log.Contains("no voice clips given"));
  EXPECT_TRUE(TempSounds().empty());
  EXPECT_TRUE(sound->Played().empty());

  // Two names are too few for the usual four but still usable: the shortage is reported and the
  // chain draws from the two.
  player->talkVoiceRes = {"V0", "V1"};
  player->PlayVoice();
  RunFor(3.0f);
  EXPECT_TRUE(log.Contains("talkVoiceRes holds 2 voice names, fewer than 4; drawing from those"));
  for (const std::string& clip : ClipsPlayedSince(0)) EXPECT_TRUE(clip == "Sounds/V0" || clip == "Sounds/V1") << clip;
}

TEST_F(BKMusicVoice, AMissingVoiceClipEndsTheChain) {
  BKMusic* player = MakePlayer();
  // No clips are added under these names, so the lookup fails whichever one is drawn.
  player->talkVoiceRes = {"Gone0", "Gone1", "Gone2", "Gone3"};
  player->PlayVoice();
  Frames(1);
  EXPECT_TRUE(TempSounds().empty());
  RunFor(1.0f);
  EXPECT_TRUE(TempSounds().empty()) << "no new line every frame";
  // A missing clip has no length to wait for, so a chain that went on would try again at once.
  // Exactly one message over the whole second proves a single attempt.
  EXPECT_EQ(log.Count("no clip 'Sounds/Gone"), 1u);
}

}  // namespace
