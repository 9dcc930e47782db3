#pragma once
// The names of the operate events the native layer sends ("callAcceptOperate").
#include <string_view>

struct QOperate {
  static constexpr std::string_view LBR = "Lucky bag rain";
  static constexpr std::string_view RP = "Random props";
};
