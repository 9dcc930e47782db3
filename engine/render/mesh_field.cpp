#include "engine/render/mesh_field.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/mesh_builders.h"

namespace engine {

MeshRef SharedPrimitive(std::string_view shape) {
  static const std::map<std::string, MeshRef, std::less<>> primitives{
      {"Sphere", std::make_shared<const Mesh>(BuildSphere())},
      {"Cylinder", std::make_shared<const Mesh>(BuildCylinder())},
      {"Quad", std::make_shared<const Mesh>(BuildQuad())},
      {"Box", std::make_shared<const Mesh>(BuildBox())},
  };
  auto it = primitives.find(shape);
  return it == primitives.end() ? nullptr : it->second;
}

namespace {

bool ReadSector(const nlohmann::json& v, MeshRef& out, LoadContext& context) {
  AnnularSectorDef def;
  bool ok = true;
  const auto read = [&](const char* key, auto& field) {
    if (v.contains(key)) ok = FieldCodec<std::decay_t<decltype(field)>>::Read(v[key], field, context) && ok;
  };
  read("innerRadius", def.innerRadius);
  read("outerRadius", def.outerRadius);
  read("thickness", def.thickness);
  read("startAngle", def.startAngle);
  read("sweep", def.sweep);
  read("segments", def.segments);
  const bool valid = def.innerRadius >= 0.0f && def.outerRadius > def.innerRadius && def.thickness > 0.0f &&
                     def.sweep > 0.0f && def.sweep <= 360.0f && def.segments >= 1;
  if (!ok || !valid) {
    context.Report("annular sector " + v.dump() + " is not a valid shape");
    return false;
  }
  out = std::make_shared<const Mesh>(BuildAnnularSector(def));
  return true;
}

}  // namespace

bool FieldCodec<MeshRef>::Read(const nlohmann::json& v, MeshRef& out, LoadContext& context) {
  if (v.is_null()) {
    out = nullptr;
    return true;
  }
  if (v.is_object() && v.value("shape", "") == "AnnularSector") return ReadSector(v, out, context);
  const std::string shape = v.is_string() ? v.get<std::string>() : v.is_object() ? v.value("shape", "") : "";
  out = SharedPrimitive(shape);
  if (!out) context.Report("unknown mesh " + v.dump() + " (expected Sphere, Cylinder, Quad, Box or AnnularSector)");
  return out != nullptr;
}

}  // namespace engine
