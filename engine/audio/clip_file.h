#pragma once
// Reads how long a sound file plays from its header, without decoding it:
// RIFF WAVE (PCM or any format with a byte rate) and Ogg Vorbis.
#include <optional>
#include <string>

namespace engine {

// Seconds of sound in the file, or nullopt with `problem` set when the file
// cannot be read or is not a format we know.
std::optional<float> ReadClipLength(const std::string& file, std::string& problem);

}  // namespace engine
