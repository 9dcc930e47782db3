/*
 * Turns a resource path into a shared, immutable clip record. Load checks a map that lives as long
 * as the process and, when a path is new, probes the extensions, reads the length of the file
 * found and stores the outcome, clip or null. JSON fields go through the same Load, so they share
 * these objects.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/clip_file.h"
#include "engine/runtime/log.h"
#include "engine/runtime/resources.h"

namespace engine {

namespace {

// Misses are cached too (as null) so that a sound played on every button
// click reports a missing file once, not on every click.
std::map<std::string, AudioClipPtr, std::less<>>& LoadedClips() {
  // The transparent comparator lets Load search with a string_view and build a std::string key
  // just for a new entry.
  static std::map<std::string, AudioClipPtr, std::less<>> cache;
  return cache;
}

constexpr std::string_view kExtensions[] = {".ogg", ".wav"};

AudioClipPtr LoadUncached(std::string_view resourcePath) {
  const std::string path(resourcePath);
  // Order matters: .ogg wins when both files exist, and an unreadable .ogg ends the search without
  // trying .wav.
  for (std::string_view extension : kExtensions) {
    const auto file = Resources::FindFile(resourcePath, extension);
    if (!file) continue;
    std::string problem;
    const auto length = ReadClipLength(*file, problem);
    if (!length) {
      LogError("audio", "cannot read clip '" + path + "': " + problem + " (" + *file + ")");
      return nullptr;
    }
    return std::make_shared<const AudioClip>(path, *file, *length);
  }
  LogError("audio", "no clip '" + path + "' (looked for " + path + ".ogg and .wav in the asset folders)");
  return nullptr;
}

}  // namespace

AudioClip::AudioClip(std::string path, std::string file, float length)
    : m_path(std::move(path)), m_file(std::move(file)), m_length(length) {}

std::string AudioClip::Name() const {
  // For "Sounds/Button" the slash is at 6, so the name starts at 7; a path without a slash is its
  // own name.
  const size_t slash = m_path.find_last_of('/');
  return slash == std::string::npos ? m_path : m_path.substr(slash + 1);
}

AudioClipPtr AudioClip::Load(std::string_view resourcePath) {
  auto& cache = LoadedClips();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  AudioClipPtr clip = LoadUncached(resourcePath);
  cache.emplace(std::string(resourcePath), clip);
  return clip;
}

void AudioClip::ClearCache() { LoadedClips().clear(); }

bool FieldCodec<AudioClipPtr>::Read(const nlohmann::json& v, AudioClipPtr& out, LoadContext&) {
  // JSON null and "" both mean no clip and succeed. Other non-strings fail and leave `out`
  // untouched.
  if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
    out = nullptr;
    return true;
  }
  if (!v.is_string()) return false;
  out = AudioClip::Load(v.get<std::string>());
  return true;
}

}  // namespace engine
