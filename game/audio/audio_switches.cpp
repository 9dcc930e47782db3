/*
 * Switches music and sound separately on top of a player whose sound operations act on both. The
 * stored volumes are the only state: an operation writes them, drives the player if there is one,
 * then calls Refresh, which reads them back to choose the visible buttons.
 */
#include "game/audio/audio_switches.h"

#include "engine/audio/audio_listener.h"
#include "game/audio/bk_music.h"
#include "game/progress/brawn_manager.h"

ENGINE_REGISTER_COMPONENT(AudioSwitches)

namespace {

constexpr float kOn = 1.0f;
constexpr float kOff = 0.0f;

BrawnManager& Progress() { return BrawnManager::Instance(); }

BKMusic* Player() {
  BKMusic* player = BKMusic::Instance();
  if (!player) engine::LogError("audio", "no audio player: the audio switch changes only the stored volume");
  return player;
}

void ShowPair(const engine::Ref<engine::SceneObject>& open, const engine::Ref<engine::SceneObject>& close, bool on) {
  if (!open || !close) return;
  // A pair with both buttons hidden is left so; otherwise exactly one ends up active, for example
  // `close` when `on` is true.
  if (!open->ActiveSelf() && !close->ActiveSelf()) return;
  open->SetActive(!on);
  close->SetActive(on);
}

}  // namespace

void AudioSwitches::Describe(engine::TypeBuilder<AudioSwitches>& t) {
  t.Field("musicOpen", &AudioSwitches::musicOpen)
      .Field("musicClose", &AudioSwitches::musicClose)
      .Field("soundOpen", &AudioSwitches::soundOpen)
      .Field("soundClose", &AudioSwitches::soundClose)
      .Field("musicRes", &AudioSwitches::musicRes);
  t.Operation("MusicOn", &AudioSwitches::MusicOn)
      .Operation("MusicOff", &AudioSwitches::MusicOff)
      .Operation("SoundOn", &AudioSwitches::SoundOn)
      .Operation("SoundOff", &AudioSwitches::SoundOff);
}

bool AudioSwitches::MusicIsOn() { return Progress().MusicValue() > kOff; }
bool AudioSwitches::SoundIsOn() { return Progress().SoundValue() > kOff; }

void AudioSwitches::MusicOn() {
  // Stored before playback starts, because PlayMusic reads the stored volume for its source.
  Progress().SetMusicValue(kOn);
  if (BKMusic* player = Player()) player->PlayMusic(musicRes);
  Refresh();
}

void AudioSwitches::MusicOff() {
  Progress().SetMusicValue(kOff);
  if (BKMusic* player = Player()) player->StopMusic();
  Refresh();
}

void AudioSwitches::SoundOn() {
  // Read before OpenSounds, which stores 1 for both volumes. With music off, the value goes 0,
  // then 1, then back to 0 by the write below.
  const float music = Progress().MusicValue();
  if (BKMusic* player = Player()) player->OpenSounds();
  // Repeats what OpenSounds stored, so the switch also takes effect when no player exists.
  Progress().SetSoundValue(kOn);
  Progress().SetMusicValue(music);
  Refresh();
}

void AudioSwitches::SoundOff() {
  // Must be read first: StopSounds stores 0 for the music as well.
  const float music = Progress().MusicValue();
  // Silences everything and cuts off every sound still playing...
  if (BKMusic* player = Player()) player->StopSounds();
  Progress().SetSoundValue(kOff);
  // ...then gives the music back its own setting: sounds stay silent at
  // their stored volume 0, and the listener, which the music plays
  // through, is open again.
  Progress().SetMusicValue(music);
  engine::AudioListener::SetVolume(kOn);
  Refresh();
}

void AudioSwitches::Refresh() {
  ShowPair(musicOpen, musicClose, MusicIsOn());
  ShowPair(soundOpen, soundClose, SoundIsOn());
}
