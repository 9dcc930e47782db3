#pragma once
// UTF-8 to code points. Bytes that do not form a character become U+FFFD,
// one per bad byte, so a damaged text still shows where it went wrong.
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

struct Utf8Char {
  char32_t codePoint = 0;
  size_t size = 1;  // bytes it takes in the text; 1 for a bad byte
};

// The character that starts at byte `at` (which must be inside the text).
Utf8Char DecodeUtf8At(std::string_view text, size_t at);
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
