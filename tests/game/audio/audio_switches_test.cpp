// The music and sound switches: each really switches the audio player, the
// pair shows the button that fits the state, and the two switches leave
// each other alone.
#include "game/audio/audio_switches.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "tests/support/bk_music_fixture.h"

namespace {

// Runs AudioSwitches against a real BKMusic player and checks, after the switch calls, what can be
// heard, which values are stored and which buttons are active. The constructor makes the player
// and starts the music, so every test begins with music playing, and MakeSwitches then builds the
// panel. The stored values behind Progress() link the two sides: the switches change them and the
// player takes its volumes from them. A test that needs another starting state stores it before
// MakeSwitches, because the switches pick their buttons during the frame run there.
class AudioSwitchesTest : public BKMusicTest {
 protected:
  AudioSwitchesTest() {
    player = MakePlayer();
    player->PlayMusic("Sounds/BGM");
  }

  // A panel's switches: each pair's two buttons in one place, both shown
  // until the switches pick one.
  AudioSwitches* MakeSwitches() {
    engine::SceneObject* panel = engine::CreateObject("Panel");
    const auto button = [panel](const char* name) {
      engine::SceneObject* object = engine::CreateObject(name);
      object->SetParent(panel);
      return engine::Ref<engine::SceneObject>(object);
    };
    auto* switches = panel->AddComponent<AudioSwitches>();
    switches->musicOpen = button("MusicOpen");
    switches->musicClose = button("MusicClose");
    switches->soundOpen = button("SoundOpen");
    switches->soundClose = button("SoundClose");
    // All four buttons must be assigned before this frame, in which the switches choose what each
    // pair shows.
    Frames(1);
    return switches;
  }
  // What shows: the "turn off" button of a pair while that audio is on.
  static void ExpectShown(const AudioSwitches& switches, bool musicOn, bool soundOn) {
    // Both halves of a pair are checked, so a pair that shows two buttons or none fails as well.
    EXPECT_EQ(switches.musicClose->ActiveSelf(), musicOn);
    EXPECT_EQ(switches.musicOpen->ActiveSelf(), !musicOn);
    EXPECT_EQ(switches.soundClose->ActiveSelf(), soundOn);
    EXPECT_EQ(switches.soundOpen->ActiveSelf(), !soundOn);
  }
  bool MusicHeard() const {
    const engine::AudioSource& music = *player->bgmSource;
    // A source can be playing and still be silent through its mute flag, its own volume or the
    // listener's volume, so all four have to agree.
    return music.IsPlaying() && !music.Mute() && music.Volume() > 0.0f && engine::AudioListener::Volume() > 0.0f;
  }
  float ClickVolume() {
    // This really plays a click, so LastPlayed() describes the click afterwards and no longer the
    // music.
    player->PlaySound("Sounds/Button");
    return LastPlayed().volume * engine::AudioListener::Volume();
  }

  BKMusic* player = nullptr;
};

TEST_F(AudioSwitchesTest, TheMusicSwitchStopsAndStartsTheMusicAndKeepsTheSetting) {
  AudioSwitches& switches = *MakeSwitches();
  ExpectShown(switches, true, true);

  switches.MusicOff();
  EXPECT_FALSE(MusicHeard());
  EXPECT_FALSE(sound->IsSounding(player->bgmSource->Id()));
  EXPECT_EQ(Progress().MusicValue(), 0.0f) << "stored, so a restart keeps it";
  EXPECT_FLOAT_EQ(ClickVolume(), 1.0f) << "sounds are another switch";
  ExpectShown(switches, false, true);

  switches.MusicOn();
  EXPECT_TRUE(MusicHeard());
  // The last playback before MusicOn was the click from ClickVolume, so seeing the music here
  // proves that MusicOn started it anew.
  EXPECT_EQ(LastPlayed().clip, "Sounds/BGM");
  EXPECT_FLOAT_EQ(Progress().MusicValue(), 1.0f);
  ExpectShown(switches, true, true);
}

TEST_F(AudioSwitchesTest, TheSoundSwitchSilencesSoundsAndLeavesTheMusicAsItsSwitchSays) {
  AudioSwitches& switches = *MakeSwitches();
  switches.SoundOff();
  EXPECT_EQ(ClickVolume(), 0.0f);
  EXPECT_EQ(Progress().SoundValue(), 0.0f);
  EXPECT_TRUE(MusicHeard()) << "the music plays on";
  EXPECT_FLOAT_EQ(Progress().MusicValue(), 1.0f);
  ExpectShown(switches, true, false);

  // Both are off after this call. SoundOn must then raise the click from 0 to 1 and leave the
  // stored music value at 0.
  switches.MusicOff();
  switches.SoundOn();
  EXPECT_FLOAT_EQ(ClickVolume(), 1.0f);
  EXPECT_FALSE(MusicHeard()) << "turning sounds on does not bring the music back";
  EXPECT_EQ(Progress().MusicValue(), 0.0f);
  ExpectShown(switches, false, true);

  switches.SoundOff();
  switches.MusicOn();
  EXPECT_TRUE(MusicHeard()) << "music on while sounds are off is heard";
  EXPECT_EQ(ClickVolume(), 0.0f);
  ExpectShown(switches, true, false);
}

TEST_F(AudioSwitchesTest, ThePairsShowTheStoredStateWhenThePanelStarts) {
  // The values are stored without the switches and before the panel exists, so the right buttons
  // can only come from reading the store.
  Progress().SetMusicValue(0.0f);
  Progress().SetSoundValue(0.0f);
  ExpectShown(*MakeSwitches(), false, false);
}

TEST_F(AudioSwitchesTest, APairThePanelHidStaysHidden) {
  AudioSwitches& switches = *MakeSwitches();
  switches.musicOpen->SetActive(false);
  switches.musicClose->SetActive(false);
  // The sound pair is the control: its button still changes, while the music pair with both
  // buttons inactive is left alone.
  switches.SoundOff();
  switches.MusicOff();
  EXPECT_FALSE(switches.musicOpen->ActiveSelf());
  EXPECT_FALSE(switches.musicClose->ActiveSelf());
  EXPECT_TRUE(switches.soundOpen->ActiveSelf());
}

}  // namespace
