#pragma once
// UTF-8 to code points. Bytes that do not form a character become U+FFFD,
// one per bad byte, so a damaged text still shows where it went wrong.
#include <string_view>
#include <vector>

namespace engine {

std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
