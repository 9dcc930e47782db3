#pragma once
// The game's audio player: the background music on one long-lived source,
// every short sound as a throw-away "SoundTempObj" object (tag "TempSounds")
// that removes itself, and a chain of random voice lines.
//
// Volumes are read from the progress store at every playback, so a change
// is heard from the next sound on. The stored volumes are kept from one
// launch to the next (audio switched off stays off); the first launch
// starts both at 1.0.
// The player survives scene loads and only one lives in a run: a player
// created while another is alive removes its own scene object. Callers
// reach it through Instance().
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/engine.h"

class BKMusic : public engine::Component {
 public:
  // Seconds a one-shot sound's object lives unless told otherwise; the
  // clips played that way end within it (tools/sounds/make_sounds.sh).
  static constexpr float kSoundLifetime = 1.0f;

  static engine::Ref<BKMusic> instance;
  static BKMusic* Instance() { return instance.Get(); }

  engine::Ref<engine::AudioSource> bgmSource;
  std::vector<engine::Ref<engine::AudioSource>> BtnSources;
  std::vector<std::string> talkVoiceRes;  // names under "Sounds/"
  bool isStopVoice = false;               // once set, voice chains end and new lines are dropped

  // Plays `res` as music on bgmSource, from the start, at the stored music volume.
  void PlayMusic(const std::string& res);
  void StopMusic();
  // A one-shot sound at the stored sound volume, removed 1.0 s (or `desTime`
  // seconds of game time) after it starts; a longer clip is cut off.
  void PlaySound(const std::string& res);
  void PlaySound(const std::string& res, float desTime);
  // Restarts the prepared source BtnSources[num].
  void PlaySound(int num);
  // A chain of random lines from the first four names of talkVoiceRes, each
  // starting when the one before has played out, until ClaerVoice.
  void PlayVoice();
  void PlayVoice(std::vector<engine::AudioClipPtr> audioClips);
  // Ends the voice chains and removes every throw-away sound still alive.
  void ClaerVoice();
  // All audio off: listener silent, both stored volumes 0, voices cleared.
  void StopSounds();
  // All audio on again; voices stay off.
  void OpenSounds();

  static void Describe(engine::TypeBuilder<BKMusic>& t);

 protected:
  void OnCreate() override;

 private:
  engine::AudioSource* CreateTempSound(const engine::AudioClipPtr& clip);
  void PlayVoiceLine(const engine::AudioClipPtr& clip, std::function<void()> playNext);
  engine::Routine FollowVoiceLine(engine::Ref<engine::SceneObject> line, float seconds, std::function<void()> playNext);
};
