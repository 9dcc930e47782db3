/*
 * Tracks playback as a state, a playhead and a start time, and sends matching commands to the
 * audio backend under the component's id. The backend reports nothing back, so the end of a clip
 * is worked out from the clock. Play, Pause, SetLoop and SetTime therefore call Settle before they
 * act, while the const queries ask RanOut and change nothing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_backend.h"
#include "engine/runtime/log.h"
#include "engine/runtime/runtime.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource)

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::m_clip)
      .Field("volume", &AudioSource::m_volume)
      .Field("mute", &AudioSource::m_mute)
      .Field("loop", &AudioSource::m_loop);
}

double AudioSource::Now() const { return Runtime::Current().Time().realTime; }

double AudioSource::Elapsed() const {
  return m_state == State::Playing ? m_playhead + (Now() - m_startedAt) : m_playhead;
}

bool AudioSource::RanOut() const {
  // A looping source never runs out; a playing one that does not loop and has no clip counts as
  // run out at once.
  return m_state == State::Playing && !m_loop && (!m_clip || Elapsed() >= m_clip->Length());
}

// The clock says the clip ended; make the state say so before changing it.
void AudioSource::Settle() {
  if (!RanOut()) return;
  m_state = State::Stopped;
  m_playhead = 0.0;
}

bool AudioSource::IsPlaying() const { return m_state == State::Playing && !RanOut(); }

float AudioSource::Time() const {
  if (!m_clip || m_state == State::Stopped || RanOut()) return 0.0f;
  const double elapsed = Elapsed();
  const double length = m_clip->Length();
  // A looping 2.5 s clip after 6 s stands at 1.0. The length check keeps fmod from dividing by
  // zero and returning NaN.
  return static_cast<float>(m_loop && length > 0.0 ? std::fmod(elapsed, length) : elapsed);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (m_state != State::Stopped) Stop();
  // Needed even when already stopped, because SetTime can move the playhead of a stopped source.
  m_playhead = 0.0;
  m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  SendMix();
}

void AudioSource::SetMute(bool mute) {
  m_mute = mute;
  SendMix();
}

void AudioSource::SetLoop(bool loop) {
  Settle();
  // Measure from now, so the time played so far is read with the old setting.
  if (m_state == State::Playing) {
    // Time must run before m_startedAt and m_loop change. A 2 s loop after 5 s gives 1, so
    // switching the loop off leaves 1 s to play instead of a clip that ended long ago.
    m_playhead = Time();
    m_startedAt = Now();
  }
  m_loop = loop;
  SendMix();
}

void AudioSource::SendMix() { Audio().SetMix(Id(), {m_volume, m_mute, m_loop}); }

bool AudioSource::CanPlay() const {
  if (IsActiveAndEnabled()) return true;
  LogWarning("audio", "cannot play on the disabled or inactive audio source of '" + Owner().Name() + "'");
  return false;
}

void AudioSource::Play() {
  if (!m_clip || !CanPlay()) return;
  Settle();
  // Still playing after Settle means a restart; a paused or stopped source keeps its playhead.
  if (m_state == State::Playing) m_playhead = 0.0;
  m_state = State::Playing;
  m_startedAt = Now();
  Audio().Play({Id(), Owner().Name(), m_clip, {m_volume, m_mute, m_loop}, static_cast<float>(m_playhead), false});
}

void AudioSource::Pause() {
  Settle();
  if (m_state != State::Playing) return;
  // Read before the state changes, since Elapsed adds the running time only while Playing.
  m_playhead = Time();
  m_state = State::Paused;
  Audio().Pause(Id());
}

void AudioSource::Stop() {
  m_state = State::Stopped;
  m_playhead = 0.0;
  Audio().Stop(Id());
}

void AudioSource::SetTime(float seconds) {
  Settle();
  const double length = m_clip ? m_clip->Length() : 0.0;
  m_playhead = std::clamp(static_cast<double>(seconds), 0.0, length);
  if (m_state == State::Playing) {
    m_startedAt = Now();
    Audio().Seek(Id(), static_cast<float>(m_playhead));
  }
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  // One-shots never loop, and they leave the state and playhead alone.
  const SourceMix mix{std::clamp(m_volume * volumeScale, 0.0f, 1.0f), m_mute, false};
  Audio().Play({Id(), Owner().Name(), clip, mix, 0.0f, true});
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
