#pragma once
// One stored setting: an integer, a float or a text. The variant's index is
// the `kind` column of the store file, so the order of the alternatives is
// part of the file format and must not change.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using StoredValue = std::variant<int32_t, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

}  // namespace engine
