#pragma once
// What plays the sound. Audio sources keep their own state (clip, volume,
// playhead) and tell the backend what to do; the backend only renders. A
// paused source goes on with a new Play from where it stood, so a backend
// never has to resume a voice. The
// installed backend is silent until the window layer installs a real one,
// so audio works the same with or without a sound device.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/runtime/object.h"

namespace engine {

// The settings of a source that change how it sounds.
struct SourceMix {
  float volume = 1.0f;  // 0..1, before the listener volume
  bool mute = false;
  bool loop = false;
};

struct PlayRequest {
  ObjectId source;         // the AudioSource that plays it
  std::string sourceName;  // its scene object's name, for logs and tests
  AudioClipPtr clip;       // never null
  SourceMix mix;
  float fromSeconds = 0.0f;
  // A one-shot plays over whatever the source plays and is not affected by
  // later changes of the source; Stop and Pause still reach it.
  bool oneShot = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts a voice; a source that is not one-shot replaces its earlier voice.
  virtual void Play(const PlayRequest& request) = 0;
  virtual void Pause(ObjectId source) = 0;
  // Ends every voice of the source, its one-shots too.
  virtual void Stop(ObjectId source) = 0;
  virtual void Seek(ObjectId source, float seconds) = 0;
  virtual void SetMix(ObjectId source, const SourceMix& mix) = 0;
  virtual void SetListenerVolume(float volume) = 0;
};

// The installed backend.
AudioBackend& Audio();
// Replaces the backend (null installs a fresh silent one) and hands it the
// listener volume.
void InstallAudio(std::unique_ptr<AudioBackend> backend);

}  // namespace engine
