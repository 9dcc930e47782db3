/*
 * Records each play in a bounded log and keeps one voice entry per source, which Pause flags and
 * Stop removes.
 */
#include "engine/audio/silent_audio_backend.h"

#include <algorithm>

namespace engine {

SilentAudioBackend::Voice* SilentAudioBackend::FindVoice(ObjectId source) {
  auto it = std::find_if(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.source == source; });
  // The pointer is good only until m_voices next grows or shrinks.
  return it == m_voices.end() ? nullptr : &*it;
}

void SilentAudioBackend::Play(const PlayRequest& request) {
  m_played.push_back({request.clip->Path(), request.source, request.sourceName, request.mix.volume, request.mix.mute,
                      request.mix.loop, request.oneShot, request.fromSeconds});
  // Play number 1025 drops the first, so the log stays at kKeptPlays.
  if (m_played.size() > kKeptPlays) m_played.pop_front();
  // Playing again reuses the source's entry, so Pause and IsSounding have just one to consider.
  if (Voice* voice = FindVoice(request.source)) voice->paused = false;
  else m_voices.push_back({request.source});
}

void SilentAudioBackend::Pause(ObjectId source) {
  if (Voice* voice = FindVoice(source)) voice->paused = true;
}

void SilentAudioBackend::Stop(ObjectId source) {
  std::erase_if(m_voices, [&](const Voice& v) { return v.source == source; });
}

bool SilentAudioBackend::IsSounding(ObjectId source) const {
  return std::any_of(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.source == source && !v.paused; });
}

}  // namespace engine
