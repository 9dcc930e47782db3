/*
 * Converts channels and platforms to names and back through two tables indexed by enum value.
 * Towards text, a value outside its table gives an empty view. From text, an exact name is tried
 * first and then a decimal index.
 */
#include "game/bridge/channel.h"

#include <array>
#include <charconv>

namespace {

// Position is the enum value ("oppo" stands at index 7), so the order must follow Channel, and a
// new channel needs its name at the same place.
constexpr std::array<std::string_view, 27> kChannelNames{
    "Null",        "vivo",       "huawei",     "huawei_o",     "huawei_blank", "test",         "xiaomi",
    "oppo",        "honor",      "honor_o",    "douyin",       "douyin_rpk",   "vivo_rpk",     "vivo_o_rpk",
    "oppo_rpk",    "oppo_o_rpk", "xiaomi_rpk", "xiaomi_o_rpk", "huawei_rpk",   "huawei_o_rpk", "honor_rpk",
    "honor_o_rpk", "google",     "g233",       "wx",           "ohmo",         "other"};
constexpr std::array<std::string_view, 8> kPlatformNames{"Android", "Ios",   "WebGL", "Ohmo",
                                                         "Rpk",     "Ohter", "Pc",    "Null"};

// The view points at a string literal, so callers may keep it for the whole run.
template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int32_t value) {
  return value >= 0 && static_cast<size_t>(value) < N ? names[static_cast<size_t>(value)] : std::string_view{};
}

// The index of the name, or of the value a decimal text gives ("+7" and
// " 7" are not decimal texts here; "-0" is 0).
template <size_t N>
std::optional<int32_t> IndexOf(const std::array<std::string_view, N>& names, std::string_view text) {
  // No name in either table is a plain number, so a numeric text cannot be caught here.
  for (size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<int32_t>(i);
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Refusing partial numbers and indexes from N up keeps the callers' enum casts on named values:
  // for channels "26" passes, "27" and "7x" do not.
  if (text.empty() || ec != std::errc() || ptr != end || value < 0 || static_cast<size_t>(value) >= N)
    return std::nullopt;
  return value;
}

}  // namespace

std::string_view ChannelName(Channel channel) { return NameAt(kChannelNames, static_cast<int32_t>(channel)); }
std::string_view PlatformName(Platform platform) { return NameAt(kPlatformNames, static_cast<int32_t>(platform)); }

std::optional<Channel> ParseChannel(std::string_view text) {
  const auto index = IndexOf(kChannelNames, text);
  return index ? std::optional(static_cast<Channel>(*index)) : std::nullopt;
}

std::optional<Platform> ParsePlatform(std::string_view text) {
  const auto index = IndexOf(kPlatformNames, text);
  return index ? std::optional(static_cast<Platform>(*index)) : std::nullopt;
}
