/*
 * Decodes UTF-8 one character at a time, and whole texts by stepping from one character to the
 * next.
 */
#include "engine/runtime/utf8.h"

#include <cassert>

namespace engine {

Utf8Char DecodeUtf8At(std::string_view text, size_t at) {
  assert(at < text.size() && "decoding past the end of the text");
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte gives the number of continuation bytes, or -1 when it cannot start a character.
  // For 0xC3 0xA9, extra is 1, the mask 0x1F leaves 3, and (3 << 6) | 0x29 gives 0xE9.
  const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  bool valid = extra >= 0 && at + static_cast<size_t>(extra) < text.size();
  char32_t cp = extra <= 0 ? lead : static_cast<char32_t>(lead & (0x3F >> extra));
  for (int k = 1; valid && k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(k)]);
    valid = (next & 0xC0) == 0x80;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Size 1 makes the caller try again at the very next byte.
  if (!valid) return {U'\uFFFD', 1};
  return {cp, static_cast<size_t>(extra) + 1};
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8At(text, i);
    out.push_back(c.codePoint);
    i += c.size;
  }
  return out;
}

}  // namespace engine
