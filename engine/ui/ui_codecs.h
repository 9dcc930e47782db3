#pragma once
// Template codecs for the interface's own field types: enumerations are
// written by name ("Horizontal", "MiddleCenter"); their integer values are
// accepted too.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/runtime/field_codec.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

// Reads an enumeration written by name, looked up through `nameOf` over 0..last.
template <typename E, typename NameOf>
bool ReadNamedEnum(const nlohmann::json& v, E& out, E last, NameOf nameOf) {
  const int count = static_cast<int>(last) + 1;
  if (v.is_number_integer()) {
    const auto value = v.get<int64_t>();
    if (value < 0 || value >= count) return false;
    out = static_cast<E>(value);
    return true;
  }
  if (!v.is_string()) return false;
  const std::string name = v.get<std::string>();
  for (int i = 0; i < count; ++i) {
    if (nameOf(static_cast<E>(i)) == name) {
      out = static_cast<E>(i);
      return true;
    }
  }
  return false;
}

template <>
struct FieldCodec<ui::FillMethod> {
  static bool Read(const nlohmann::json& v, ui::FillMethod& out, LoadContext&) {
    return ReadNamedEnum(v, out, ui::FillMethod::Radial, ui::FillMethodName);
  }
};

template <>
struct FieldCodec<ui::ImageType> {
  static bool Read(const nlohmann::json& v, ui::ImageType& out, LoadContext&) {
    return ReadNamedEnum(v, out, ui::ImageType::Tiled, ui::ImageTypeName);
  }
};

template <>
struct FieldCodec<ui::TextAlign> {
  static bool Read(const nlohmann::json& v, ui::TextAlign& out, LoadContext&) {
    return ReadNamedEnum(v, out, ui::TextAlign::LowerRight, ui::TextAlignName);
  }
};

}  // namespace engine
