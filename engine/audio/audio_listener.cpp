/*
 * Keeps one volume for the whole process, clamps each new value and passes it on to the audio
 * backend.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_backend.h"

namespace engine {

namespace {
float g_volume = 1.0f;
}  // namespace

float AudioListener::Volume() { return g_volume; }

void AudioListener::SetVolume(float volume) {
  g_volume = std::clamp(volume, 0.0f, 1.0f);
  Audio().SetListenerVolume(g_volume);
}

}  // namespace engine
