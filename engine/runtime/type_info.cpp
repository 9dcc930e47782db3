/*
 * Holds the process-wide table of type descriptions, which registration fills and which is
 * searched by name or by C++ type.
 */
#include "engine/runtime/type_info.h"

#include <cassert>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::map<std::string, const TypeInfo*, std::less<>> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byType;
};

Registry& TheRegistry() {
  // Built on first use, so registrations that run during static initialization find it ready
  // whatever order the source files are initialized in.
  static Registry registry;
  return registry;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

void TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  Registry& r = TheRegistry();
  assert(!r.byName.contains(info->name) && "two types registered under one name");
  assert(!r.byType.contains(info->type) && "a type registered twice; ENGINE_REGISTER_* belongs in one .cpp");
  // Both indexes hold plain pointers and types owns the descriptions. Each description sits on the
  // heap, so growth of the vector leaves the pointers valid.
  r.byName[info->name] = info.get();
  r.byType[info->type] = info.get();
  r.types.push_back(std::move(info));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  const Registry& r = TheRegistry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  const Registry& r = TheRegistry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

std::string TypeRegistry::UnusedName(std::string base) {
  if (!Find(base)) return base;
  // Numbering starts at 2: with "Foo" and "Foo#2" taken, the result is "Foo#3".
  for (int n = 2;; ++n) {
    std::string candidate = base + "#" + std::to_string(n);
    if (!Find(candidate)) return candidate;
  }
}

}  // namespace engine
