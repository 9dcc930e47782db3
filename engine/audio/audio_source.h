#pragma once
// A component that plays one clip at a time, plus fire-and-forget one-shots.
//
// The source keeps its own playhead on the runtime's real clock (sound does
// not slow down with the time scale), so IsPlaying and Time answer the same
// with the silent backend as with a sound device. Disabling or destroying
// the source stops it, one-shots included.
#include "engine/audio/audio_clip.h"
#include "engine/runtime/component.h"
#include "engine/runtime/type_info.h"

namespace engine {

class AudioSource : public Component {
 public:
  const AudioClipPtr& Clip() const { return m_clip; }
  // A new clip stops what the source was playing.
  void SetClip(AudioClipPtr clip);
  float Volume() const { return m_volume; }
  void SetVolume(float volume);  // clamped to 0..1
  bool Mute() const { return m_mute; }
  void SetMute(bool mute);
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop);

  // Plays the clip from the playhead: where Pause or SetTime left it, or
  // from 0 after Stop, after the clip ran out, or while it plays (it starts
  // over). Without a clip nothing plays.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip; 0 when stopped.
  float Time() const;
  void SetTime(float seconds);  // clamped to the clip

  // Plays `clip` over whatever the source plays, at the source's volume
  // times `volumeScale`. It does not count in IsPlaying.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

  static void Describe(TypeBuilder<AudioSource>& t);

 protected:
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };

  double Now() const;
  double Elapsed() const;  // seconds of clip played, not wrapped by looping
  bool RanOut() const;
  void Settle();
  bool CanPlay() const;
  void SendMix();

  AudioClipPtr m_clip;
  float m_volume = 1.0f;
  bool m_mute = false;
  bool m_loop = false;
  State m_state = State::Stopped;
  double m_playhead = 0.0;   // clip seconds at m_startedAt, or where a paused source stands
  double m_startedAt = 0.0;  // real time of the last (re)start
};

}  // namespace engine
