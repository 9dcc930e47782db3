/*
 * Holds the installed backend in a function-local static, built silent on first use, so Audio()
 * has one to return even before any install.
 */
#include "engine/audio/audio_backend.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/silent_audio_backend.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& AudioBackendSlot() {
  static std::unique_ptr<AudioBackend> installed = std::make_unique<SilentAudioBackend>();
  return installed;
}
}  // namespace

AudioBackend& Audio() { return *AudioBackendSlot(); }

void InstallAudio(std::unique_ptr<AudioBackend> backend) {
  // References from earlier Audio() calls must not be used after this.
  AudioBackendSlot() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
  AudioBackendSlot()->SetListenerVolume(AudioListener::Volume());
}

}  // namespace engine
