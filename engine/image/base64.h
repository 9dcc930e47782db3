#pragma once
// Base64 (standard alphabet, "=" padding) as the host layer sends pictures.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The bytes of `text`, or nothing when it is not Base64: a character outside
// the alphabet, a length (blanks and line breaks left out) that is not a
// multiple of four, or padding anywhere but at the end.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

std::string EncodeBase64(std::span<const uint8_t> bytes);

}  // namespace engine
