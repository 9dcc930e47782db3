/*
 * Turns a template's JSON mesh value into a shared mesh. The codec's Read picks the route: the two
 * parametric shapes go to their own readers, which lay the given keys over defaults, check the
 * result and build a fresh mesh, and other names are looked up in one table of primitives. The
 * builders only assert their ranges, so the readers test the same ranges first and report bad
 * input instead of reaching an assert.
 */
#include "engine/render/mesh_field.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/mesh_builders.h"

namespace engine {

MeshRef SharedPrimitive(std::string_view shape) {
  // Built whole on the first call, so asking for one shape makes all four. The transparent
  // comparator lets find take the string_view without a temporary string.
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
    // Read stands before `&& ok` so that later fields are still read after one has failed. A
    // missing key keeps its default.
    if (v.contains(key)) ok = FieldCodec<std::decay_t<decltype(field)>>::Read(v[key], field, context) && ok;
  };
  read("innerRadius", def.innerRadius);
  read("outerRadius", def.outerRadius);
  read("thickness", def.thickness);
  read("startAngle", def.startAngle);
  read("sweep", def.sweep);
  read("segments", def.segments);
  // Checked after the defaults are merged: innerRadius 3 given alone fails, since outerRadius is
  // still 2.
  const bool valid = def.innerRadius >= 0.0f && def.outerRadius > def.innerRadius && def.thickness > 0.0f &&
                     def.sweep > 0.0f && def.sweep <= 360.0f && def.segments >= 1;
  if (!ok || !valid) {
    context.Report("annular sector " + v.dump() + " is not a valid shape");
    return false;
  }
  out = std::make_shared<const Mesh>(BuildAnnularSector(def));
  return true;
}

bool ReadPaintedSphere(const nlohmann::json& v, MeshRef& out, LoadContext& context) {
  SpherePaint paint;
  int rings = 32, segments = 48;
  bool ok = true;
  const auto read = [&](const nlohmann::json& from, const char* key, auto& field) {
    if (from.contains(key)) ok = FieldCodec<std::decay_t<decltype(field)>>::Read(from[key], field, context) && ok;
  };
  read(v, "rings", rings);
  read(v, "segments", segments);
  // A list of another type marks the whole sphere as bad; the loops below still run, but nothing
  // is built.
  for (const char* list : {"bands", "spots"})
    if (v.contains(list) && !v[list].is_array()) ok = false;
  for (const nlohmann::json& b : v.value("bands", nlohmann::json::array())) {
    SpherePaint::Band& band = paint.bands.emplace_back();
    read(b, "low", band.low);
    read(b, "high", band.high);
    read(b, "accent", band.accent);
  }
  for (const nlohmann::json& s : v.value("spots", nlohmann::json::array())) {
    SpherePaint::Spot& spot = paint.spots.emplace_back();
    read(s, "direction", spot.direction);
    read(s, "radius", spot.radius);
    read(s, "accent", spot.accent);
  }
  // Each layer is in one accent, wholly: [1, 0, 0], [0, 1, 0] or [0, 0, 1].
  const auto oneAccent = [](const Vec3& w) {
    // Counts exact matches: [1, 0, 0] gives one 1 and two 0s and passes, while [1, 1, 0] or [0.5,
    // 0.5, 0] fails.
    const auto count = [&](float value) { return (w.x == value) + (w.y == value) + (w.z == value); };
    return count(1.0f) == 1 && count(0.0f) == 2;
  };
  bool valid = rings >= 2 && segments >= 3;
  for (const SpherePaint::Band& band : paint.bands) valid = valid && oneAccent(band.accent);
  // The builder normalizes the direction, and a zero vector would turn the weights into NaN.
  for (const SpherePaint::Spot& spot : paint.spots)
    valid = valid && oneAccent(spot.accent) && glm::length(spot.direction) > 0.0f;
  if (!ok || !valid) {
    context.Report("painted sphere " + v.dump() + " is not a valid shape");
    return false;
  }
  out = std::make_shared<const Mesh>(BuildPaintedSphere(paint, rings, segments));
  return true;
}

}  // namespace

bool FieldCodec<MeshRef>::Read(const nlohmann::json& v, MeshRef& out, LoadContext& context) {
  if (v.is_null()) {
    out = nullptr;
    return true;
  }
  if (v.is_object() && v.value("shape", "") == "AnnularSector") return ReadSector(v, out, context);
  if (v.is_object() && v.value("shape", "") == "PaintedSphere") return ReadPaintedSphere(v, out, context);
  const std::string shape = v.is_string() ? v.get<std::string>() : v.is_object() ? v.value("shape", "") : "";
  // An unknown name leaves `out` null, whereas a failed sector or painted sphere leaves it as it
  // was.
  out = SharedPrimitive(shape);
  if (!out)
    context.Report("unknown mesh " + v.dump() +
                   " (expected Sphere, Cylinder, Quad, Box, AnnularSector or PaintedSphere)");
  return out != nullptr;
}

}  // namespace engine
