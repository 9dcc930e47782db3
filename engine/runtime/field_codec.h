#pragma once
// How editor fields are read from template and scene JSON. One codec per
// field type; other engine modules add their own by specialising FieldCodec.
//
// References to objects inside the same template or scene are written as a
// path of names from the root ("Form/Play") or as "#id" for an object that
// carries "id"; a component reference names its object the same way and the
// component is found on it by the field's type. null or "" is no reference.
#include <array>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/math.h"
#include "engine/runtime/scene_object.h"
#include "engine/runtime/type_info.h"

namespace engine {

class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // The object a reference names, or null (the context reports the bad reference).
  virtual SceneObject* FindObject(std::string_view reference) = 0;
  virtual void Report(std::string_view problem) = 0;
};

template <typename M, typename Enable = void>
struct FieldCodec;  // no codec for this field type: specialise FieldCodec<M>

template <>
struct FieldCodec<bool> {
  static bool Read(const nlohmann::json& v, bool& out, LoadContext&) {
    if (v.is_boolean()) out = v.get<bool>();
    else if (v.is_number_integer()) out = v.get<int64_t>() != 0;
    else return false;
    return true;
  }
};

template <typename M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M> && !std::is_same_v<M, bool>>> {
  static bool Read(const nlohmann::json& v, M& out, LoadContext&) {
    if (!v.is_number()) return false;
    if constexpr (std::is_integral_v<M>) {
      if (!v.is_number_integer()) return false;
      const auto wide = v.get<int64_t>();
      if (wide < static_cast<int64_t>(std::numeric_limits<M>::min()) ||
          static_cast<uint64_t>(wide) > static_cast<uint64_t>(std::numeric_limits<M>::max()))
        return false;
      out = static_cast<M>(wide);
    } else {
      out = v.get<M>();
    }
    return true;
  }
};

// Enumerations are written as their integer value.
template <typename M>
struct FieldCodec<M, std::enable_if_t<std::is_enum_v<M>>> {
  static bool Read(const nlohmann::json& v, M& out, LoadContext&) {
    if (!v.is_number_integer()) return false;
    out = static_cast<M>(v.get<int64_t>());
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const nlohmann::json& v, std::string& out, LoadContext&) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
  }
};

bool ReadFloats(const nlohmann::json& v, std::span<float> out);

template <>
struct FieldCodec<Vec2> {
  static bool Read(const nlohmann::json& v, Vec2& out, LoadContext&) { return ReadFloats(v, {&out.x, 2}); }
};
template <>
struct FieldCodec<Vec3> {
  static bool Read(const nlohmann::json& v, Vec3& out, LoadContext&) { return ReadFloats(v, {&out.x, 3}); }
};
template <>
struct FieldCodec<Vec4> {
  static bool Read(const nlohmann::json& v, Vec4& out, LoadContext&) { return ReadFloats(v, {&out.x, 4}); }
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
bool ReadColor(const nlohmann::json& v, Color& out);
template <>
struct FieldCodec<Color> {
  static bool Read(const nlohmann::json& v, Color& out, LoadContext&) { return ReadColor(v, out); }
};

template <>
struct FieldCodec<Ref<SceneObject>> {
  static bool Read(const nlohmann::json& v, Ref<SceneObject>& out, LoadContext& context) {
    if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
      out = nullptr;
      return true;
    }
    if (!v.is_string()) return false;
    out = context.FindObject(v.get<std::string>());
    return static_cast<bool>(out);
  }
};

template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static bool Read(const nlohmann::json& v, Ref<T>& out, LoadContext& context) {
    Ref<SceneObject> object;
    if (!FieldCodec<Ref<SceneObject>>::Read(v, object, context)) return false;
    if (!object) {
      out = nullptr;
      return true;
    }
    out = object->GetComponent<T>();
    if (!out) context.Report("object '" + v.get<std::string>() + "' has no component of the referenced type");
    return static_cast<bool>(out);
  }
};

template <typename M>
struct FieldCodec<std::vector<M>> {
  static bool Read(const nlohmann::json& v, std::vector<M>& out, LoadContext& context) {
    if (!v.is_array()) return false;
    std::vector<M> items(v.size());
    for (size_t i = 0; i < v.size(); ++i)
      if (!FieldCodec<M>::Read(v[i], items[i], context)) return false;
    out = std::move(items);
    return true;
  }
};

// Field types whose good read gives the same value every time from the same
// JSON, so that the value can be read once and copied (FieldInfo::keep).
// References are not (they name objects of one instance), nor are meshes,
// sprites or clips (their codecs make or look up resources at each read).
template <typename M>
struct ReusableFieldValue : std::bool_constant<std::is_arithmetic_v<M> || std::is_enum_v<M>> {};
template <>
struct ReusableFieldValue<std::string> : std::true_type {};
template <>
struct ReusableFieldValue<Vec2> : std::true_type {};
template <>
struct ReusableFieldValue<Vec3> : std::true_type {};
template <>
struct ReusableFieldValue<Vec4> : std::true_type {};
template <>
struct ReusableFieldValue<Color> : std::true_type {};
template <typename M>
struct ReusableFieldValue<std::vector<M>> : ReusableFieldValue<M> {};

template <typename T>
template <typename M>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, M T::*member) {
  FieldInfo& field = m_info.fields.emplace_back();
  field.name = std::move(name);
  field.read = [member](void* target, const nlohmann::json& value, LoadContext& ctx) {
    return FieldCodec<M>::Read(value, static_cast<T*>(target)->*member, ctx);
  };
  if constexpr (ReusableFieldValue<M>::value)
    field.keep = [member](const void* source) -> std::function<void(void*)> {
      return [member, value = static_cast<const T*>(source)->*member](void* target) {
        static_cast<T*>(target)->*member = value;
      };
    };
  return *this;
}

}  // namespace engine
