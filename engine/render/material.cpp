/*
 * Holds a material's named colours and turns JSON values into shader kinds and colour maps. One
 * name table serves both directions of the shader kind conversion. Describe ties the fields to
 * their JSON keys, and both codecs write their output only on success.
 */
#include "engine/render/material.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/runtime/log.h"

namespace engine {

namespace {
constexpr std::array<std::pair<ShaderKind, std::string_view>, 5> kShaderNames{{
    {ShaderKind::Lit, "Lit"},
    {ShaderKind::Unlit, "Unlit"},
    {ShaderKind::SkyGradient, "SkyGradient"},
    {ShaderKind::Sprite, "Sprite"},
    {ShaderKind::Particle, "Particle"},
}};
}  // namespace

// The match is exact and case-sensitive: "lit" returns false and leaves out as it was.
bool ParseShaderKind(std::string_view name, ShaderKind& out) {
  for (const auto& [kind, kindName] : kShaderNames) {
    if (kindName == name) {
      out = kind;
      return true;
    }
  }
  return false;
}

std::string_view ShaderKindName(ShaderKind kind) {
  for (const auto& [k, kindName] : kShaderNames)
    if (k == kind) return kindName;
  return "Lit";
}

void Material::SetColor(std::string_view property, const Color& value) {
  auto it = m_colors.find(property);
  if (it == m_colors.end()) m_colors.emplace(std::string(property), value);
  else it->second = value;
}

Color Material::GetColor(std::string_view property) const {
  auto it = m_colors.find(property);
  if (it != m_colors.end()) return it->second;
  // The flag covers the whole material, not each name: after a missing "_Top" is logged, a missing
  // "_Bottom" gives white silently.
  if (!m_reportedMissing) {
    m_reportedMissing = true;
    LogWarning("render", "material has no colour property '" + std::string(property) + "'; using white");
  }
  return Color{};
}

bool Material::HasColor(std::string_view property) const { return m_colors.find(property) != m_colors.end(); }

std::shared_ptr<Material> Material::Clone() const {
  // The missing-colour flag is not copied, so the clone logs its own first miss.
  auto copy = std::make_shared<Material>(shader, color);
  copy->m_colors = m_colors;
  return copy;
}

void Material::Describe(TypeBuilder<Material>& t) {
  t.Field("shader", &Material::shader).Field("color", &Material::color).Field("colors", &Material::m_colors);
}

bool FieldCodec<ShaderKind>::Read(const nlohmann::json& v, ShaderKind& out, LoadContext& context) {
  if (v.is_string() && ParseShaderKind(v.get<std::string>(), out)) return true;
  context.Report("unknown shader kind " + v.dump() + " (expected Lit, Unlit, SkyGradient, Sprite or Particle)");
  return false;
}

bool FieldCodec<ColorProperties>::Read(const nlohmann::json& v, ColorProperties& out, LoadContext& context) {
  if (!v.is_object()) return false;
  // Filled aside and moved in at the end, so one bad colour rejects the whole object and keeps the
  // old map; a good read replaces that map without merging.
  ColorProperties read;
  for (const auto& [name, value] : v.items()) {
    Color c;
    if (!ReadColor(value, c)) {
      context.Report("colour property '" + name + "' is not a colour");
      return false;
    }
    read.emplace(name, c);
  }
  out = std::move(read);
  return true;
}

ENGINE_REGISTER_TYPE(Material, "Material")

}  // namespace engine
