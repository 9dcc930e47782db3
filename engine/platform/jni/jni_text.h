#pragma once
// Text between the engine's UTF-8 and Java's UTF-16. JNI's own "UTF" calls
// speak modified UTF-8, which differs for NUL and for characters outside the
// basic plane (emoji in an alert), so text always crosses as UTF-16.
// Malformed input of either side becomes U+FFFD instead of failing.
#include <string>
#include <string_view>

namespace engine {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace engine
