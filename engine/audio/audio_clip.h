#pragma once
// A sound by resource path: "Sounds/Button" is assets/Sounds/Button.ogg or
// Button.wav in the asset folders. Clips are loaded once and shared; the
// backend decodes the file itself.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/runtime/field_codec.h"

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string path, std::string file, float length);

  // The clip at `resourcePath`, or null when there is none or it cannot be
  // read; that is logged the first time the path is asked for.
  static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);
  // Forgets loaded clips and reported misses (tests that change the asset folders).
  static void ClearCache();

  const std::string& Path() const { return m_path; }  // "Sounds/Button"
  const std::string& File() const { return m_file; }  // the file the backend plays
  std::string Name() const;                           // "Button"
  float Length() const { return m_length; }           // seconds

 private:
  std::string m_path;
  std::string m_file;
  float m_length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Editor fields name a clip by resource path; a missing clip is logged by
// Load and leaves the field empty.
template <>
struct FieldCodec<AudioClipPtr> {
  static bool Read(const nlohmann::json& v, AudioClipPtr& out, LoadContext& context);
};

}  // namespace engine
