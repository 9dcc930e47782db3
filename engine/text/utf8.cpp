/*
 * Decodes in one pass: the lead byte sets the length, then each continuation byte adds six bits.
 * After a failure it advances one byte, so decoding resumes at the next lead byte.
 */
#include "engine/text/utf8.h"

namespace engine {

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    bool valid = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    // Keeps the lead's payload bits: E4 BD A0 starts with 4, then 3D and 20 give U+4F60.
    char32_t cp = extra <= 0 ? lead : static_cast<char32_t>(lead & (0x3F >> extra));
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace engine
