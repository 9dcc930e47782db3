#include "game/audio/bk_music.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string_view>

#include "engine/audio/audio_listener.h"
#include "engine/runtime/random.h"
#include "engine/store/settings.h"
#include "game/progress/brawn_manager.h"

ENGINE_REGISTER_COMPONENT(BKMusic)

engine::Ref<BKMusic> BKMusic::instance;

namespace {
constexpr int kVoiceChoices = 4;  // voice lines are drawn from the first four names
}  // namespace

// The strings are the names that data refers to, so they must stay when a member is renamed. The
// cast picks the PlayVoice overload without arguments.
void BKMusic::Describe(engine::TypeBuilder<BKMusic>& t) {
  t.Field("bgmSource", &BKMusic::bgmSource)
      .Field("BtnSources", &BKMusic::BtnSources)
      .Field("talkVoiceRes", &BKMusic::talkVoiceRes)
      .Field("isStopVoice", &BKMusic::isStopVoice);
  // For templates that hold the player itself (the settings panel goes through AudioSwitches).
  t.Operation("StopMusic", &BKMusic::StopMusic)
      .Operation("PlayVoice", static_cast<void (BKMusic::*)()>(&BKMusic::PlayVoice))
      .Operation("ClaerVoice", &BKMusic::ClaerVoice)
      .Operation("StopSounds", &BKMusic::StopSounds)
      .Operation("OpenSounds", &BKMusic::OpenSounds);
}

namespace {

// A stored volume the player can use: kept as the player left it (a switch
// turned off stays off after a restart). A volume never stored (the first
// launch) or one that is not a volume at all starts audible.
void KeepStoredVolume(std::string_view key, float (BrawnManager::*get)(), void (BrawnManager::*set)(float)) {
  BrawnManager& progress = BrawnManager::Instance();
  if (!engine::Settings().HasKey(key)) {
    (progress.*set)(1.0f);
    return;
  }
  const float stored = (progress.*get)();
  if (std::isfinite(stored) && stored >= 0.0f) return;
  engine::LogWarning("audio", "stored volume " + std::string(key) + " is " + std::to_string(stored) +
                                  ", not a volume; it starts at 1 again");
  (progress.*set)(1.0f);
}

}  // namespace

void BKMusic::OnCreate() {
  // The privacy gate's scene and the start scene each place a player, as
  // either can be the first scene of a run; the one that comes second finds
  // the first alive and takes its own object away again.
  if (instance && instance.Get() != this) {
    engine::Destroy(&Owner());
    return;
  }
  instance = this;
  KeepStoredVolume(BrawnManager::SoundPPName, &BrawnManager::SoundValue, &BrawnManager::SetSoundValue);
  KeepStoredVolume(BrawnManager::MusicPPName, &BrawnManager::MusicValue, &BrawnManager::SetMusicValue);
  engine::DontDestroyOnLoad(&Owner());
}

// ---- Music

void BKMusic::PlayMusic(const std::string& res) {
  if (!bgmSource) {
    engine::LogError("audio", "BKMusic on '" + Owner().Name() + "' has no bgmSource; music '" + res + "' not played");
    return;
  }
  bgmSource->Pause();
  bgmSource->SetTime(0.0f);
  // Volume and mute are both set here because StopMusic leaves the source muted at volume 0.
  bgmSource->SetVolume(BrawnManager::Instance().MusicValue());
  bgmSource->SetMute(false);
  const engine::AudioClipPtr clip = engine::AudioClip::Load(res);
  bgmSource->SetClip(clip);
  bgmSource->Play();
  // A clip that could not be loaded is null; the log line then ends without a name.
  engine::LogInfo("audio", "播放音乐" + (clip ? clip->Name() : std::string()));
}

void BKMusic::StopMusic() {
  if (!bgmSource) {
    engine::LogError("audio", "BKMusic on '" + Owner().Name() + "' has no bgmSource; no music to stop");
    return;
  }
  bgmSource->Pause();
  bgmSource->SetTime(0.0f);
  bgmSource->SetVolume(0.0f);
  bgmSource->SetMute(true);
  bgmSource->Stop();
}

// ---- Sounds

engine::AudioSource* BKMusic::CreateTempSound(const engine::AudioClipPtr& clip) {
  engine::SceneObject* object = engine::CreateObject("SoundTempObj");
  object->SetTag("TempSounds");
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->SetVolume(BrawnManager::Instance().SoundValue());
  source->Play();
  return source;
}

void BKMusic::PlaySound(const std::string& res) { PlaySound(res, kSoundLifetime); }

void BKMusic::PlaySound(const std::string& res, float desTime) {
  engine::AudioSource* source = CreateTempSound(engine::AudioClip::Load(res));
  engine::Destroy(&source->Owner(), desTime);
}

void BKMusic::PlaySound(int num) {
  // `num` must be a valid index; the assert checks this only in builds without NDEBUG.
  assert(num >= 0 && static_cast<size_t>(num) < BtnSources.size() && "PlaySound(num): no prepared source at num");
  const engine::Ref<engine::AudioSource>& source = BtnSources[static_cast<size_t>(num)];
  if (!source) {
    engine::LogError("audio", "BKMusic BtnSources[" + std::to_string(num) + "] is empty; nothing played");
    return;
  }
  // Rewinding first makes a sound that is still playing start over.
  source->Pause();
  source->SetTime(0.0f);
  source->SetVolume(BrawnManager::Instance().SoundValue());
  source->SetMute(false);
  source->SetLoop(false);
  source->Play();
}

// ---- Voice lines

void BKMusic::PlayVoice() {
  if (talkVoiceRes.empty()) {
    engine::LogError("audio", "PlayVoice: talkVoiceRes holds no voice names; no voice played");
    return;
  }
  const int names = static_cast<int>(talkVoiceRes.size());
  if (names < kVoiceChoices)
    engine::LogWarning("audio", "PlayVoice: talkVoiceRes holds " + std::to_string(names) +
                                    " voice names, fewer than 4; drawing from those");
  // With 6 names the draw is from indices 0 to 3, with 2 names from 0 and 1. Each draw is
  // independent, so a line can follow itself.
  const int index = engine::Random::Range(0, std::min(names, kVoiceChoices));
  PlayVoiceLine(engine::AudioClip::Load("Sounds/" + talkVoiceRes[static_cast<size_t>(index)]), [this] { PlayVoice(); });
}

void BKMusic::PlayVoice(std::vector<engine::AudioClipPtr> audioClips) {
  if (audioClips.empty()) {
    engine::LogError("audio", "PlayVoice: no voice clips given; no voice played");
    return;
  }
  const int index = engine::Random::Range(0, static_cast<int>(audioClips.size()));
  // Taken out before the list moves into the callback: indexing the list within that same call
  // could find it already emptied.
  const engine::AudioClipPtr clip = audioClips[static_cast<size_t>(index)];
  PlayVoiceLine(clip, [this, clips = std::move(audioClips)] { PlayVoice(clips); });
}

void BKMusic::PlayVoiceLine(const engine::AudioClipPtr& clip, std::function<void()> playNext) {
  engine::AudioSource* line = CreateTempSound(clip);
  // A missing clip (already logged) has no length to wait for: the chain
  // ends there instead of starting a new line every frame.
  if (isStopVoice || !clip) {
    engine::Destroy(&line->Owner());
    return;
  }
  // Started on this component, so that StopAllRoutines in ClaerVoice can end the wait.
  StartRoutine(FollowVoiceLine(&line->Owner(), clip->Length(), std::move(playNext)));
}

// Parameters are taken by value because the routine outlives the call that starts it.
engine::Routine BKMusic::FollowVoiceLine(engine::Ref<engine::SceneObject> line, float seconds,
                                         std::function<void()> playNext) {
  co_await engine::WaitSeconds(seconds);
  // The next line starts first and the old object lingers a little: after a 3 s clip, the next
  // begins at 3 s and the old object goes at 4 s. The Ref is tested because the object may have
  // been destroyed during the wait.
  playNext();
  if (line) engine::Destroy(line.Get(), kSoundLifetime);
}

void BKMusic::ClaerVoice() {
  // Stopping the routines ends chains under way; the flag keeps later PlayVoice calls from
  // starting new ones.
  StopAllRoutines();
  isStopVoice = true;
  for (engine::SceneObject* sound : engine::Runtime::Current().FindAllWithTag("TempSounds")) engine::Destroy(sound);
}

// ---- All audio

void BKMusic::StopSounds() {
  // The music source is not stopped, only silenced through the listener, so OpenSounds makes it
  // heard again at the volume it was started with.
  engine::AudioListener::SetVolume(0.0f);
  BrawnManager::Instance().SetMusicValue(0.0f);
  BrawnManager::Instance().SetSoundValue(0.0f);
  ClaerVoice();
}

void BKMusic::OpenSounds() {
  engine::AudioListener::SetVolume(1.0f);
  BrawnManager::Instance().SetMusicValue(1.0f);
  BrawnManager::Instance().SetSoundValue(1.0f);
}
