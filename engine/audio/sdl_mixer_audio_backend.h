#pragma once
// Sound through SDL2_mixer. One-shots and ordinary sources play decoded
// chunks on mixer channels; a looping source that is not a one-shot (the
// game's music) streams on SDL_mixer's single music channel, so a long loop
// is never decoded into memory whole.
//
// Volumes are worked out here (source volume times listener volume, zero
// when muted) because SDL_mixer's own master volume leaves music alone.
//
// A clip file that cannot be decoded is logged once and then plays as
// silence; the sources keep their own state either way.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class SdlMixerAudioBackend final : public AudioBackend {
 public:
  // Opens the default audio device. Null, with the reason logged, when SDL's
  // audio or the device cannot be opened: the caller keeps the silent backend.
  static std::unique_ptr<SdlMixerAudioBackend> Open();
  ~SdlMixerAudioBackend() override;
  SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
  SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

  void Play(const PlayRequest& request) override;
  void Pause(ObjectId source) override;
  void Stop(ObjectId source) override;
  void Seek(ObjectId source, float seconds) override;
  void SetMix(ObjectId source, const SourceMix& mix) override;
  void SetListenerVolume(float volume) override;

  // The decoded chunk of a clip file, once a play has loaded it; else null.
  const Mix_Chunk* LoadedChunk(const std::string& file) const;
  // The mixer channels the source's voices were started on, oldest first
  // (empty when it has none, or only streams music).
  std::vector<int> ChannelsOf(ObjectId source) const;
  bool StreamsMusic(ObjectId source) const;

 private:
  struct Voice {
    ObjectId source;
    int channel = -1;
    bool oneShot = false;
    SourceMix mix;
    Mix_Chunk* view = nullptr;  // owned: a window into a cached chunk for a start past 0
  };
  SdlMixerAudioBackend() = default;
  Mix_Chunk* ChunkFor(const std::string& file);
  Mix_Music* MusicFor(const std::string& file);
  Mix_Chunk* ViewFrom(Mix_Chunk* chunk, float seconds) const;
  void PlayChunk(const PlayRequest& request);
  void PlayMusic(const PlayRequest& request);
  void HaltVoicesOf(ObjectId source, bool oneShotsToo);
  void ForgetFinishedVoices();
  void ForgetVoiceOn(int channel);
  int MixerVolume(const SourceMix& mix) const;

  std::map<std::string, Mix_Chunk*> m_chunks;  // null where the file did not decode
  std::map<std::string, Mix_Music*> m_music;
  std::vector<Voice> m_voices;
  std::map<uint64_t, PlayRequest> m_lastRequests;  // by source, for Seek
  ObjectId m_musicSource;
  SourceMix m_musicMix;
  float m_listenerVolume = 1.0f;
  bool m_reportedNoChannel = false;
};

}  // namespace engine
