#pragma once
#include <string_view>

enum class Language : int { English = 0, Chinese = 1 };

// The enumeration name, "English" or "Chinese"; any other value reads as its number.
std::string_view LanguageName(Language language);
