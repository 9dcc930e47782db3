#pragma once
// How a surface is drawn: a shader kind, a main colour and named colour
// properties ("_Top" and "_Bottom" of the sky gradient). Materials are data
// assets shared by reference: "Materials/Skin0" is assets/Materials/Skin0.json,
// and every renderer that names it sees a colour changed at run time. A
// renderer that needs its own colour asks for a copy (MeshRenderer::GetMaterial).
//
//   { "shader": "Lit", "color": "#FF8040", "colors": { "_Top": [1, 1, 1] } }
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/runtime/field_codec.h"
#include "engine/runtime/math.h"
#include "engine/runtime/resources.h"

namespace engine {

enum class ShaderKind {
  Lit,          // directional light plus ambient, for the tower, pillar and ball
  Unlit,        // flat colour
  SkyGradient,  // full-screen vertical blend from "_Bottom" to "_Top"
  Sprite,       // textured or disc quad, tinted, alpha-blended
  Particle,     // camera-facing discs, alpha-blended
};

// "Lit", "Unlit", "SkyGradient", "Sprite", "Particle"; false for any other name.
bool ParseShaderKind(std::string_view name, ShaderKind& out);
std::string_view ShaderKindName(ShaderKind kind);

using ColorProperties = std::map<std::string, Color, std::less<>>;

class Material : public DataAsset {
 public:
  Material() = default;
  Material(ShaderKind kind, Color mainColor) : shader(kind), color(mainColor) {}

  ShaderKind shader = ShaderKind::Lit;
  Color color;  // the main colour

  // Named colour properties; reading one never set gives white, as an unset
  // shader property would, and a log line names it once per material.
  void SetColor(std::string_view property, const Color& value);
  Color GetColor(std::string_view property) const;
  bool HasColor(std::string_view property) const;
  const ColorProperties& Colors() const { return m_colors; }

  // A new material with the same values, owned by the caller.
  std::shared_ptr<Material> Clone() const;

  static void Describe(TypeBuilder<Material>& t);

 private:
  ColorProperties m_colors;
  mutable bool m_reportedMissing = false;
};

using MaterialRef = std::shared_ptr<Material>;

template <>
struct FieldCodec<ShaderKind> {
  static bool Read(const nlohmann::json& v, ShaderKind& out, LoadContext& context);
};

template <>
struct FieldCodec<ColorProperties> {
  static bool Read(const nlohmann::json& v, ColorProperties& out, LoadContext& context);
};

}  // namespace engine
