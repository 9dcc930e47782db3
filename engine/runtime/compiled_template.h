#pragma once
// A template read once into the form it is built from many times: component
// types and field names looked up, nested templates compiled in turn, every
// check of the authored data done. A tower builds the same ring and piece
// templates hundreds of times, and walking their JSON each time was most of
// the build. Only a template that passes every check gets a compiled form;
// any other goes through TemplateBuilder, which reports its mistakes at each
// build as before.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/math.h"
#include "engine/runtime/type_info.h"

namespace engine {

class CompiledTemplate;

struct CompiledField {
  const FieldInfo* info = nullptr;        // null: the component's "enabled" switch
  bool enabled = false;                   // the switch's value
  const nlohmann::json* value = nullptr;  // points into the template's document
  // The value as the first good read left it, for fields whose value only
  // their JSON decides (FieldInfo::keep); later builds copy it.
  mutable std::function<void(void*)> kept;
};

struct CompiledComponent {
  const TypeInfo* type = nullptr;
  // On a nested instance: sets fields of the instance's component of this
  // type, adding one only when it has none.
  bool onInstance = false;
  std::vector<CompiledField> fields;  // in the document's key order, as the builder sets them
};

struct CompiledObject {
  std::shared_ptr<const CompiledTemplate> instanceOf;  // null for a plain object
  std::optional<std::string> name;                     // always set on a plain object
  std::optional<std::string> tag;
  int idSlot = -1;  // index into its template's ids, or -1
  std::optional<Vec3> position, rotation, scale;
  std::optional<bool> active;
  std::vector<CompiledComponent> components;
  std::vector<CompiledObject> children;
};

class CompiledTemplate {
 public:
  std::string path;
  std::shared_ptr<const nlohmann::json> document;  // holds what the fields point into
  CompiledObject root;
  std::vector<std::string> ids;  // the "#id" names of its objects, by slot
  int nesting = 0;               // the longest chain of nested instances in it
  size_t components = 0;         // component entries in it and its nested templates
};

// The compiled form of a nested template by resource path, or null.
using CompiledTemplateLookup = std::function<std::shared_ptr<const CompiledTemplate>(std::string_view path)>;

// Null when the document holds anything TemplateBuilder would report or
// refuse, or nests deeper than TemplateBuilder allows. Logs nothing.
std::shared_ptr<const CompiledTemplate> CompileTemplate(std::string path,
                                                        std::shared_ptr<const nlohmann::json> document,
                                                        const CompiledTemplateLookup& nested);

}  // namespace engine
