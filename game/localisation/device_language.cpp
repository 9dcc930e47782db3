/*
 * Maps a locale name to a game language; whatever is not recognised as Chinese, an empty name
 * included, gives English.
 */
#include "game/localisation/device_language.h"

#include <cctype>

bool IsChineseLocale(std::string_view locale) {
  if (locale.size() < 2) return false;
  // The casts matter: std::tolower is undefined for negative char values other than EOF.
  if (std::tolower(static_cast<unsigned char>(locale[0])) != 'z' ||
      std::tolower(static_cast<unsigned char>(locale[1])) != 'h')
    return false;
  if (locale.size() == 2) return true;
  const char next = locale[2];
  return next == '_' || next == '-' || next == '.' || next == '@';
}

Language LanguageOfLocale(std::string_view locale) {
  return IsChineseLocale(locale) ? Language::Chinese : Language::English;
}
