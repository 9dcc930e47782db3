/*
 * Turns JSON arrays and hex strings into floats and colours, returning false on a bad shape.
 */
#include "engine/runtime/field_codec.h"

#include <cstdlib>

namespace engine {

bool ReadFloats(const nlohmann::json& v, std::span<float> out) {
  // The length must match exactly. A later bad element leaves the earlier ones already written, so
  // callers that care read into a local.
  if (!v.is_array() || v.size() != out.size()) return false;
  for (size_t i = 0; i < out.size(); ++i) {
    if (!v[i].is_number()) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}

namespace {
bool ReadHexColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  // "#FF8000" reads pairs at 1, 3 and 5, giving 1, 128/255 and 0; alpha keeps its 1.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const std::string pair = text.substr(1 + i * 2, 2);
    char* end = nullptr;
    const long value = std::strtol(pair.c_str(), &end, 16);
    if (end != pair.c_str() + 2) return false;
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}
}  // namespace

bool ReadColor(const nlohmann::json& v, Color& out) {
  if (v.is_string()) return ReadHexColor(v.get<std::string>(), out);
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
  float c[4] = {1, 1, 1, 1};
  if (!ReadFloats(v, {c, v.size()})) return false;
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

}  // namespace engine
