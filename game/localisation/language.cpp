/*
 * Gives the text form of a language; a value outside the enumeration gives "unknown".
 */
#include "game/localisation/language.h"

std::string_view LanguageName(Language language) {
  switch (language) {
    case Language::English: return "English";
    case Language::Chinese: return "Chinese";
  }
  return "unknown";
}
