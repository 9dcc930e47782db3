#pragma once
// The distribution channel and platform kind the native layer reports.
// Their names are also their text form in the channel message, case included.
#include <cstdint>
#include <optional>
#include <string_view>

enum class Channel : int32_t {
  Null = 0,
  vivo = 1,
  huawei = 2,
  huawei_o = 3,
  huawei_blank = 4,
  test = 5,
  xiaomi = 6,
  oppo = 7,
  honor = 8,
  honor_o = 9,
  douyin = 10,
  douyin_rpk = 11,
  vivo_rpk = 12,
  vivo_o_rpk = 13,
  oppo_rpk = 14,
  oppo_o_rpk = 15,
  xiaomi_rpk = 16,
  xiaomi_o_rpk = 17,
  huawei_rpk = 18,
  huawei_o_rpk = 19,
  honor_rpk = 20,
  honor_o_rpk = 21,
  google = 22,
  g233 = 23,
  wx = 24,
  ohmo = 25,
  other = 26,
};

enum class Platform : int32_t { Android = 0, Ios = 1, WebGL = 2, Ohmo = 3, Rpk = 4, Ohter = 5, Pc = 6, Null = 7 };

std::string_view ChannelName(Channel channel);
std::string_view PlatformName(Platform platform);

// An exact name, or a decimal number that names a value ("7" is oppo);
// nothing for any other text.
std::optional<Channel> ParseChannel(std::string_view text);
std::optional<Platform> ParsePlatform(std::string_view text);
