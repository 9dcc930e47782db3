/*
 * Converts between bytes and Base64 text, packing 3 bytes into a 24-bit group of four 6-bit
 * characters. Decoding looks each character up in a table built at compile time, skips blanks and
 * rejects the whole text on the first error. Encoding always pads, so its output decodes back to
 * the same bytes.
 */
#include "engine/image/base64.h"

#include <array>

namespace engine {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotBase64 = -1;
constexpr int8_t kPadding = -2;
constexpr int8_t kBlank = -3;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  // Zero is the value of 'A', so unused entries need an explicit marker.
  for (auto& entry : table) entry = kNotBase64;
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  table['='] = kPadding;
  for (char blank : {' ', '\t', '\r', '\n'}) table[static_cast<unsigned char>(blank)] = kBlank;
  return table;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t group = 0;
  int inGroup = 0;
  int padding = 0;
  for (const char ch : text) {
    const int8_t value = kDecode[static_cast<unsigned char>(ch)];
    if (value == kBlank) continue;
    if (value == kNotBase64) return std::nullopt;
    if (value == kPadding) {
      // "=" may only fill the last one or two places of the final group.
      if (inGroup < 2) return std::nullopt;
      ++padding;
      ++inGroup;
    } else {
      if (padding > 0) return std::nullopt;  // data after the padding
      group = (group << 6) | static_cast<uint32_t>(value);
      ++inGroup;
    }
    if (inGroup < 4) continue;
    // Moves the data up to where the padding left a gap. "TWE=" collects 0x13584, which becomes
    // 0x4D6100 and yields the bytes 4D 61.
    group <<= 6 * padding;
    out.push_back(static_cast<uint8_t>(group >> 16));
    if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
    if (padding < 1) out.push_back(static_cast<uint8_t>(group));
    // After this, a data character fails the padding check and another "=" fails the inGroup
    // check; blanks still pass.
    if (padding > 0) padding = 3;  // marks the end: no further group may follow
    group = 0;
    inGroup = 0;
  }
  // Text that stops inside a group is refused, so padding is required; empty text gives an empty
  // vector.
  if (inGroup != 0) return std::nullopt;
  return out;
}

std::string EncodeBase64(std::span<const uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need 6 / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  // Adding to i, not subtracting from the unsigned size, avoids wrapping for inputs under 2 bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) out.push_back(kAlphabet[(group >> shift) & 63]);
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t group = uint32_t{bytes[i]} << 16;
    if (rest == 2) group |= uint32_t{bytes[i + 1]} << 8;
    out.push_back(kAlphabet[(group >> 18) & 63]);
    out.push_back(kAlphabet[(group >> 12) & 63]);
    // One leftover byte gives two characters and "==", two give three and "=".
    out.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

}  // namespace engine
