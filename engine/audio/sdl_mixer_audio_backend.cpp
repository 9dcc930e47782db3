/*
 * Maps requests from sources onto SDL_mixer's channels and its single music stream. Play sends a
 * looping request that is not a one-shot to PlayMusic and the rest to PlayChunk, which records a
 * Voice per started channel. Later calls find their targets through m_voices and m_musicSource, so
 * both must follow what the mixer is doing. Decoded files stay cached until the destructor,
 * because voices and their views point into them.
 */
#include "engine/audio/sdl_mixer_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/log.h"

namespace engine {

namespace {

// Enough for every one-shot of a busy frame (a power-mode bounce breaks a
// ring, pops a splat and clicks at once) with room to spare.
constexpr int kMixerChannels = 32;
constexpr int kSampleRate = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency at 44.1 kHz

// Generation fills the high half, so ids that share an index but differ in generation get separate
// entries: generation 2, index 5 gives 0x200000005.
uint64_t Key(ObjectId id) { return (static_cast<uint64_t>(id.generation) << 32) | id.index; }

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning("audio", std::string("no audio driver (") + SDL_GetError() + "): the game runs silently");
    return nullptr;
  }
  // The built-in Ogg decoder needs no Mix_Init; asking only makes sure an
  // external one is loaded when the library was built that way.
  Mix_Init(MIX_INIT_OGG);
  // No object exists yet when this fails, so no destructor will undo the earlier steps; the branch
  // does it by hand.
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    LogWarning("audio", std::string("no audio device (") + Mix_GetError() + "): the game runs silently");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kMixerChannels);
  LogInfo("audio", std::string("sound on SDL2_mixer, driver ") + SDL_GetCurrentAudioDriver());
  return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  // Playback stops first, then views go before the chunks whose samples they borrow. Mix_FreeChunk
  // leaves borrowed samples alone and accepts the null of a voice without a view.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (Voice& voice : m_voices) Mix_FreeChunk(voice.view);
  for (auto& [file, chunk] : m_chunks) Mix_FreeChunk(chunk);
  for (auto& [file, music] : m_music) Mix_FreeMusic(music);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// ---- Loading

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const std::string& file) {
  // A null entry is a hit too, so a file that failed is not decoded again on each play.
  if (auto it = m_chunks.find(file); it != m_chunks.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) LogError("audio", "cannot decode '" + file + "': " + Mix_GetError());
  m_chunks.emplace(file, chunk);
  return chunk;
}

Mix_Music* SdlMixerAudioBackend::MusicFor(const std::string& file) {
  if (auto it = m_music.find(file); it != m_music.end()) return it->second;
  Mix_Music* music = Mix_LoadMUS(file.c_str());
  if (!music) LogError("audio", "cannot stream '" + file + "': " + Mix_GetError());
  m_music.emplace(file, music);
  return music;
}

// A chunk that shares the cached samples from `seconds` on (a source resumed
// after a pause). Null when the start is at or past the end.
Mix_Chunk* SdlMixerAudioBackend::ViewFrom(Mix_Chunk* chunk, float seconds) const {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  const Uint32 frameBytes = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  // With 16-bit stereo a frame is 4 bytes, so 0.5 s at 44100 Hz is 22050 frames, or offset 88200.
  // Rounding down to whole frames keeps the channels and sample bytes aligned.
  const Uint32 offset = static_cast<Uint32>(std::floor(seconds * static_cast<float>(frequency))) * frameBytes;
  if (frameBytes == 0 || offset >= chunk->alen) return nullptr;
  // The view copies no samples: the cached chunk must outlive it, and the caller must free it.
  Mix_Chunk* view = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
  if (view) view->volume = chunk->volume;
  return view;
}

// ---- Playing

void SdlMixerAudioBackend::Play(const PlayRequest& request) {
  // Finished voices are pruned only at a play, so between plays m_voices may still list voices
  // that have ended.
  ForgetFinishedVoices();
  if (!request.oneShot) m_lastRequests[Key(request.source)] = request;
  if (!request.oneShot && request.mix.loop) PlayMusic(request);
  else PlayChunk(request);
}

void SdlMixerAudioBackend::PlayMusic(const PlayRequest& request) {
  Mix_Music* music = MusicFor(request.clip->File());
  if (!music) return;
  // The stream has one owner. When another source takes it over, a later Stop or SetMix of the
  // former owner no longer touches the music.
  m_musicSource = request.source;
  m_musicMix = request.mix;
  Mix_VolumeMusic(MixerVolume(request.mix));
  if (Mix_PlayMusic(music, -1) != 0) {
    LogError("audio", "cannot play music '" + request.clip->Path() + "': " + Mix_GetError());
    return;
  }
  if (request.fromSeconds > 0.0f) Mix_SetMusicPosition(request.fromSeconds);
}

void SdlMixerAudioBackend::PlayChunk(const PlayRequest& request) {
  // A source has at most one ordinary voice, so the old one ends here; one-shots may overlap it.
  if (!request.oneShot) HaltVoicesOf(request.source, false);
  Mix_Chunk* chunk = ChunkFor(request.clip->File());
  if (!chunk) return;
  Mix_Chunk* view = request.fromSeconds > 0.0f ? ViewFrom(chunk, request.fromSeconds) : nullptr;
  if (request.fromSeconds > 0.0f && !view) return;  // resumed at its very end: nothing left to hear
  const int channel = Mix_PlayChannel(-1, view ? view : chunk, request.mix.loop ? -1 : 0);
  if (channel < 0) {
    // No Voice took ownership of the view, so it is freed here.
    Mix_FreeChunk(view);
    if (!m_reportedNoChannel) LogWarning("audio", "every mixer channel is busy; sounds are dropped until one frees");
    m_reportedNoChannel = true;
    return;
  }
  // A voice may end after the pruning in Play and hand its channel to this sound. Its stale entry
  // would let a later halt or mix change for the old source hit the new one.
  ForgetVoiceOn(channel);
  Mix_Volume(channel, MixerVolume(request.mix));
  m_voices.push_back({request.source, channel, request.oneShot, request.mix, view});
}

// Nothing stays paused in the mixer: the voices end, one-shots included, and the next Play brings
// the position in fromSeconds. Unlike Stop, this keeps the last request.
void SdlMixerAudioBackend::Pause(ObjectId source) { HaltVoicesOf(source, true); }

void SdlMixerAudioBackend::Stop(ObjectId source) {
  HaltVoicesOf(source, true);
  m_lastRequests.erase(Key(source));
}

void SdlMixerAudioBackend::Seek(ObjectId source, float seconds) {
  if (StreamsMusic(source)) {
    Mix_SetMusicPosition(seconds);
    return;
  }
  // A playing chunk cannot be repositioned, so the remembered request is started again from the
  // new position, provided the source has an ordinary voice.
  const auto it = m_lastRequests.find(Key(source));
  const bool sounding =
      std::any_of(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.source == source && !v.oneShot; });
  if (it == m_lastRequests.end() || !sounding) return;
  PlayRequest again = it->second;
  again.fromSeconds = seconds;
  PlayChunk(again);
}

// ---- Mix

void SdlMixerAudioBackend::SetMix(ObjectId source, const SourceMix& mix) {
  // Keeps the remembered request current, so a restart by Seek uses the new mix.
  if (auto it = m_lastRequests.find(Key(source)); it != m_lastRequests.end()) it->second.mix = mix;
  if (StreamsMusic(source)) {
    m_musicMix = mix;
    Mix_VolumeMusic(MixerVolume(mix));
  }
  for (Voice& voice : m_voices) {
    // One-shots keep the mix they were started with, which already includes their own scale.
    if (voice.source != source || voice.oneShot) continue;
    voice.mix = mix;
    Mix_Volume(voice.channel, MixerVolume(mix));
  }
}

void SdlMixerAudioBackend::SetListenerVolume(float volume) {
  m_listenerVolume = std::clamp(volume, 0.0f, 1.0f);
  // Voices store their mix without the listener volume, so repeated changes do not compound.
  for (const Voice& voice : m_voices) Mix_Volume(voice.channel, MixerVolume(voice.mix));
  if (m_musicSource != ObjectId{}) Mix_VolumeMusic(MixerVolume(m_musicMix));
}

int SdlMixerAudioBackend::MixerVolume(const SourceMix& mix) const {
  if (mix.mute) return 0;
  // Source 0.5 and listener 0.5 give 0.25 * 128 = 32.
  return static_cast<int>(std::lround(std::clamp(mix.volume, 0.0f, 1.0f) * m_listenerVolume * MIX_MAX_VOLUME));
}

// ---- Voices

void SdlMixerAudioBackend::HaltVoicesOf(ObjectId source, bool oneShotsToo) {
  if (StreamsMusic(source)) {
    Mix_HaltMusic();
    m_musicSource = {};
  }
  std::erase_if(m_voices, [&](Voice& voice) {
    if (voice.source != source || (voice.oneShot && !oneShotsToo)) return false;
    // The channel must halt before its view is freed, or the mixer could read a released chunk.
    Mix_HaltChannel(voice.channel);
    Mix_FreeChunk(voice.view);
    return true;
  });
}

void SdlMixerAudioBackend::ForgetFinishedVoices() {
  std::erase_if(m_voices, [](Voice& voice) {
    if (Mix_Playing(voice.channel)) return false;
    Mix_FreeChunk(voice.view);
    return true;
  });
}

// The mixer reuses a finished channel; the voice that had it is over.
void SdlMixerAudioBackend::ForgetVoiceOn(int channel) {
  std::erase_if(m_voices, [&](Voice& voice) {
    if (voice.channel != channel) return false;
    Mix_FreeChunk(voice.view);
    return true;
  });
}

// ---- Queries

const Mix_Chunk* SdlMixerAudioBackend::LoadedChunk(const std::string& file) const {
  const auto it = m_chunks.find(file);
  return it == m_chunks.end() ? nullptr : it->second;
}

std::vector<int> SdlMixerAudioBackend::ChannelsOf(ObjectId source) const {
  std::vector<int> channels;
  for (const Voice& voice : m_voices)
    if (voice.source == source) channels.push_back(voice.channel);
  return channels;
}

bool SdlMixerAudioBackend::StreamsMusic(ObjectId source) const {
  // A default ObjectId marks that no source owns the stream, so it must not match a default
  // `source`.
  return m_musicSource != ObjectId{} && m_musicSource == source;
}

}  // namespace engine
