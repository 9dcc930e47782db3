#pragma once
// Which language the device asks for, from its locale name.
#include <string_view>

#include "game/localisation/language.h"

// True for Chinese in any script or region: "zh", "zh_CN", "zh_TW", "zh_HK",
// "zh-Hant", "zh_CN.UTF-8", "zh_CN_#Hans". The language code is matched
// without regard to case and must be followed by the end or a separator, so
// "zha" (Zhuang) is not Chinese.
bool IsChineseLocale(std::string_view locale);

Language LanguageOfLocale(std::string_view locale);
