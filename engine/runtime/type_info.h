#pragma once
// Run-time descriptions of component and data-asset types: a name to create
// them by, the editor fields that templates and scenes set, and the
// operations that can be invoked by name (delayed invocation takes those
// without an argument; template data may also call those taking an int,
// see operation_call.h).
//
// A type declares its fields once:
//
//   class Spinner : public engine::Component {
//    public:
//     float speed = 90.0f;
//     engine::Ref<engine::SceneObject> target;
//     static void Describe(engine::TypeBuilder<Spinner>& t) {
//       t.Field("speed", &Spinner::speed).Field("target", &Spinner::target);
//       t.Operation("Reverse", &Spinner::Reverse);
//     }
//   };
//   ENGINE_REGISTER_COMPONENT(Spinner)
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class LoadContext;

struct FieldInfo {
  std::string name;
  // Reads the JSON value into the field of `target`; false when the value does not fit.
  std::function<bool(void* target, const nlohmann::json& value, LoadContext& context)> read;
  // For fields whose value depends on nothing but its JSON (numbers, text,
  // shared data assets; not object references, not resources made afresh per
  // read): keeps the field's value as `source` holds it after a good read and
  // returns what writes that value into another target. Templates built many
  // times read each such value once and copy it after. Null for other fields.
  std::function<std::function<void(void* target)>(const void* source)> keep;
};

class TypeInfo {
 public:
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> createComponent;  // null for data assets
  std::vector<FieldInfo> fields;
  std::map<std::string, std::function<void(void*)>, std::less<>> operations;
  std::map<std::string, std::function<void(void*, int)>, std::less<>> intOperations;

  const FieldInfo* FindField(std::string_view field) const;
};

// The table of known types, by name and by C++ type.
class TypeRegistry {
 public:
  static void Add(std::unique_ptr<TypeInfo> info);
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  // `base`, or `base` with a number appended when that name is taken (types
  // in unnamed namespaces of different files share their C++ name).
  static std::string UnusedName(std::string base);
};

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

  template <typename M>
  TypeBuilder& Field(std::string name, M T::*member);

  TypeBuilder& Operation(std::string name, void (T::*method)()) {
    m_info.operations[std::move(name)] = [method](void* target) { (static_cast<T*>(target)->*method)(); };
    return *this;
  }
  TypeBuilder& Operation(std::string name, void (T::*method)(int)) {
    m_info.intOperations[std::move(name)] = [method](void* target, int argument) {
      (static_cast<T*>(target)->*method)(argument);
    };
    return *this;
  }

 private:
  TypeInfo& m_info;
};

template <typename T>
concept Describable = requires(TypeBuilder<T>& b) {
  T::Describe(b);
};

template <typename T>
std::unique_ptr<TypeInfo> MakeTypeInfo(std::string name) {
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->type = typeid(T);
  if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>)
    info->createComponent = [] { return std::unique_ptr<Component>(new T()); };
  if constexpr (Describable<T>) {
    TypeBuilder<T> builder(*info);
    T::Describe(builder);
  }
  return info;
}

// The description of T, registered under its C++ name on first use when no
// ENGINE_REGISTER line named it (types made only from code need no line).
template <typename T>
const TypeInfo& TypeOf() {
  if (const TypeInfo* info = TypeRegistry::Find(typeid(T))) return *info;
  TypeRegistry::Add(MakeTypeInfo<T>(TypeRegistry::UnusedName(typeid(T).name())));
  return *TypeRegistry::Find(typeid(T));
}

template <typename T>
struct TypeRegistration {
  explicit TypeRegistration(const char* name) { TypeRegistry::Add(MakeTypeInfo<T>(name)); }
};

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a component or data-asset type under a name that templates use.
#define ENGINE_REGISTER_TYPE(Type, Name) \
  static const ::engine::TypeRegistration<Type> ENGINE_CONCAT(s_typeRegistration_, __COUNTER__){Name};
#define ENGINE_REGISTER_COMPONENT(Type) ENGINE_REGISTER_TYPE(Type, #Type)

#include "engine/runtime/field_codec.h"  // every type that describes fields needs the codecs
