/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Going out, NextCodePoint
 * decodes and checks a UTF-8 sequence and the caller writes one unit or a surrogate pair; coming
 * back, pairs are joined and AppendUtf8 writes the bytes. Bad input costs a replacement character
 * and the conversion goes on.
 */
#include "engine/platform/jni/jni_text.h"

#include <cstdint>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of `text` from `at`, moving `at` past it; a malformed
// sequence yields U+FFFD and moves past its first byte only.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  // Plain char may be signed, so bytes from 0x80 up are made unsigned before the mask tests and
  // shifts.
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    minimum = 0x10000;
  } else {
    ++at;
    return kReplacement;
  }
  // A sequence cut off by the end of the text is caught before its missing bytes are read.
  if (at + length > text.size()) {
    ++at;
    return kReplacement;
  }
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      ++at;
      return kReplacement;
    }
    value = (value << 6) | (byte(at + i) & 0x3F);
  }
  // Refuses overlong forms, values past the Unicode range and encoded surrogates. C0 80 decodes to
  // 0, below the two-byte minimum of 0x80, so it yields U+FFFD, and the leftover 80 yields
  // another.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++at;
    return kReplacement;
  }
  at += length;
  return value;
}

void AppendUtf8(std::string& out, char32_t value) {
  if (value < 0x80) {
    out.push_back(static_cast<char>(value));
  } else if (value < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (value >> 6)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  } else if (value < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (value >> 12)));
    out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (value >> 18)));
    out.push_back(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for the whole result: no sequence gives more UTF-16 units than it has bytes.
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const char32_t value = NextCodePoint(text, at);
    if (value < 0x10000) {
      out.push_back(static_cast<char16_t>(value));
    } else {
      // U+1F600 less 0x10000 is 0xF600: the upper ten bits give D83D and the lower ten DE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF)));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // The bound on i + 1 comes before the read, so a high surrogate at the very end falls through
    // to the lone case.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);  // a lone surrogate
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace engine
