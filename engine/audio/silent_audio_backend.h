#pragma once
// The backend for machines without sound, and for tests: plays nothing and
// keeps a record of what it was asked to play.
#include <deque>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

struct PlayedSound {
  std::string clip;  // resource path, "Sounds/Button"
  ObjectId source;
  std::string sourceName;
  float volume = 1.0f;  // the source's volume, times the scale of a one-shot
  bool mute = false;
  bool loop = false;
  bool oneShot = false;
  float fromSeconds = 0.0f;
};

class SilentAudioBackend final : public AudioBackend {
 public:
  // The record keeps the latest plays only: an app left running on a
  // machine without sound plays for hours.
  static constexpr size_t kKeptPlays = 1024;

  void Play(const PlayRequest& request) override;
  void Pause(ObjectId source) override;
  void Stop(ObjectId source) override;
  void Seek(ObjectId, float) override {}
  void SetMix(ObjectId, const SourceMix&) override {}
  void SetListenerVolume(float volume) override { m_listenerVolume = volume; }

  const std::deque<PlayedSound>& Played() const { return m_played; }
  // Whether the source was started and not paused or stopped since (the
  // record does not know when a clip runs out by itself).
  bool IsSounding(ObjectId source) const;
  float ListenerVolume() const { return m_listenerVolume; }

 private:
  struct Voice {
    ObjectId source;
    bool paused = false;
  };
  Voice* FindVoice(ObjectId source);

  std::deque<PlayedSound> m_played;
  std::vector<Voice> m_voices;  // one per source that has sound going
  float m_listenerVolume = 1.0f;
};

}  // namespace engine
