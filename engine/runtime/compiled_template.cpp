/*
 * Walks a template's JSON once, depth first, and records looked-up types, fields and nested
 * templates. CompileTemplate hands the root to Object, which turns to Instance for a nested
 * template and comes back through Children for each child. A false from any step abandons the
 * whole compile, and the half-filled result is dropped. Ids, component totals and nesting gather
 * in the one CompiledTemplate, while each CompiledObject takes its own settings.
 */
#include "engine/runtime/compiled_template.h"

#include <algorithm>

#include "engine/runtime/field_codec.h"
#include "engine/runtime/template_builder.h"

namespace engine {

using nlohmann::json;

namespace {

// Each check mirrors one that TemplateBuilder makes (and reports) while it
// builds; failing any of them leaves the template to the builder.
class Compiler {
 public:
  Compiler(CompiledTemplate& out, const CompiledTemplateLookup& nested) : m_out(out), m_nested(nested) {}

  bool Object(const json& def, CompiledObject& out) {
    if (!def.is_object()) return false;
    if (def.contains("template")) return Instance(def, out);
    const auto name = def.find("name");
    if (name == def.end()) out.name = "Object";
    else if (name->is_string()) out.name = name->get<std::string>();
    else return false;
    return Settings(def, out) && Components(def, out, false) && Children(def, out, true);
  }

 private:
  bool Instance(const json& def, CompiledObject& out) {
    const json& path = def["template"];
    if (!path.is_string()) return false;
    // A nested template with no compiled form leaves this one without one too.
    out.instanceOf = m_nested(path.get<std::string>());
    if (!out.instanceOf) return false;
    // Siblings don't add up, only the deepest counts: instances of templates with nesting 0 and 2
    // give max(1, 3) = 3.
    m_out.nesting = std::max(m_out.nesting, out.instanceOf->nesting + 1);
    m_out.components += out.instanceOf->components;
    // Unlike on a plain object, a name that is not a string is passed over here and stays unset.
    if (const auto name = def.find("name"); name != def.end() && name->is_string()) out.name = name->get<std::string>();
    return Settings(def, out) && Components(def, out, true) && Children(def, out, false);
  }

  bool Settings(const json& def, CompiledObject& out) {
    if (const auto tag = def.find("tag"); tag != def.end() && tag->is_string()) out.tag = tag->get<std::string>();
    if (const auto id = def.find("id"); id != def.end() && id->is_string()) {
      const std::string name = id->get<std::string>();
      // Ids are unique within one template; a nested instance's ids sit in its own template's
      // list, so they can't clash here.
      if (std::ranges::find(m_out.ids, name) != m_out.ids.end()) return false;
      out.idSlot = static_cast<int>(m_out.ids.size());
      m_out.ids.push_back(name);
    }
    if (!Vector(def, "position", out.position) || !Vector(def, "rotation", out.rotation) ||
        !Vector(def, "scale", out.scale))
      return false;
    if (const auto active = def.find("active"); active != def.end()) {
      if (!active->is_boolean()) return false;
      out.active = active->get<bool>();
    }
    return true;
  }

  // A missing key succeeds and leaves `out` empty, so "not authored" stays distinct from an
  // authored zero. The local keeps a failed read out of `out`.
  static bool Vector(const json& def, const char* key, std::optional<Vec3>& out) {
    const auto value = def.find(key);
    if (value == def.end()) return true;
    Vec3 v;
    if (!ReadFloats(*value, {&v.x, 3})) return false;
    out = v;
    return true;
  }

  bool Components(const json& def, CompiledObject& out, bool onInstance) {
    const auto list = def.find("components");
    if (list == def.end()) return true;
    if (!list->is_array()) return false;
    for (const json& cdef : *list) {
      if (!cdef.is_object() || !cdef.contains("type") || !cdef["type"].is_string()) return false;
      const TypeInfo* type = TypeRegistry::Find(cdef["type"].get<std::string>());
      if (!type || !type->createComponent) return false;
      ++m_out.components;
      CompiledComponent& component = out.components.emplace_back();
      component.type = type;
      component.onInstance = onInstance;
      for (const auto& [key, value] : cdef.items()) {
        if (key == "type") continue;
        if (key == "enabled") {
          // A null info marks the switch. A value that is not a boolean adds no entry and does not
          // fail the compile.
          if (value.is_boolean()) component.fields.push_back({nullptr, value.get<bool>(), nullptr, {}});
          continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) return false;
        // Keeps a pointer to the value inside the document, not a copy, so the document must
        // outlive this field.
        component.fields.push_back({field, false, &value, {}});
      }
    }
    return true;
  }

  // A nested instance's "children" that is not an array is left out unreported, as the builder does.
  bool Children(const json& def, CompiledObject& out, bool mustBeArray) {
    const auto children = def.find("children");
    if (children == def.end()) return true;
    if (!children->is_array()) return !mustBeArray;
    // Sized before the recursion, so the reference handed to each child's Object call stays valid
    // while its siblings are filled.
    out.children.resize(children->size());
    for (size_t i = 0; i < children->size(); ++i)
      if (!Object((*children)[i], out.children[i])) return false;
    return true;
  }

  CompiledTemplate& m_out;
  const CompiledTemplateLookup& m_nested;
};

}  // namespace

std::shared_ptr<const CompiledTemplate> CompileTemplate(std::string path, std::shared_ptr<const json> document,
                                                        const CompiledTemplateLookup& nested) {
  auto compiled = std::make_shared<CompiledTemplate>();
  compiled->path = std::move(path);
  // The parameter is empty after this move; the compiled template now keeps alive the JSON its
  // fields point into.
  compiled->document = std::move(document);
  Compiler compiler(*compiled, nested);
  if (!compiler.Object(*compiled->document, compiled->root)) return nullptr;
  // The builder refuses an instance at depth kMaxTemplateNesting: the
  // longest chain it builds holds that many instances.
  if (compiled->nesting > kMaxTemplateNesting) return nullptr;
  return compiled;
}

}  // namespace engine
