/*
 * Turns JSON documents into scene objects in two passes. The first creates the object tree,
 * applies names, tags and transforms, and attaches components while queuing their JSON. The
 * second, Finish, reads the queued fields and then completes the creation, so a field may refer to
 * an object that appears later in the document. Each document, nested templates included, gets its
 * own Context in which its ids and paths resolve, and problems are logged under that document's
 * name.
 */
#include "engine/runtime/template_builder.h"

#include "engine/runtime/log.h"
#include "engine/runtime/resources.h"
#include "engine/runtime/runtime.h"

namespace engine {

using nlohmann::json;

// Resolves references within one document: "#id", or a path of names from
// the document's root (a template's root object, or a scene's root objects).
class TemplateBuilder::Context : public LoadContext {
 public:
  explicit Context(std::string source) : m_source(std::move(source)) {}

  void AddRoot(SceneObject* root) { m_roots.push_back(root); }
  void AddId(const std::string& id, SceneObject* object) {
    // emplace leaves an existing entry alone, so after the report the id still means the first
    // object.
    if (!m_ids.emplace(id, object).second) Report("id '" + id + "' is used twice");
  }
  void SetSceneMode() { m_scene = true; }

  SceneObject* FindObject(std::string_view ref) override {
    SceneObject* found = Resolve(ref);
    if (!found) Report("reference '" + std::string(ref) + "' names no object");
    return found;
  }

  void Report(std::string_view problem) override { LogError("templates", m_source + ": " + std::string(problem)); }

 private:
  SceneObject* Resolve(std::string_view ref) {
    if (ref.starts_with('#')) {
      auto it = m_ids.find(std::string(ref.substr(1)));
      return it == m_ids.end() ? nullptr : it->second;
    }
    if (m_roots.empty()) return nullptr;
    // A template has one root, and paths start below it: "Form/Play" is a child "Form" of the
    // root. "." or an empty reference is the root itself.
    if (!m_scene) return (ref == "." || ref.empty()) ? m_roots.front() : m_roots.front()->Find(ref);
    const size_t slash = ref.find('/');
    const std::string_view first = ref.substr(0, slash);
    // In a scene the first name picks the root. Roots may share a name, so a failed search under
    // one moves on to the next.
    for (SceneObject* root : m_roots) {
      if (root->Name() != first) continue;
      if (slash == std::string_view::npos) return root;
      if (SceneObject* o = root->Find(ref.substr(slash + 1))) return o;
    }
    return nullptr;
  }

  std::string m_source;
  std::vector<SceneObject*> m_roots;
  std::unordered_map<std::string, SceneObject*> m_ids;
  bool m_scene = false;
};

TemplateBuilder::TemplateBuilder() = default;
TemplateBuilder::~TemplateBuilder() = default;

SceneObject* TemplateBuilder::BuildTemplate(const json& document, std::string_view sourceName, SceneObject* parent,
                                            const std::function<void(SceneObject&)>& place) {
  // Contexts are held by pointer, so this reference and those stored in m_fields stay valid when
  // nested templates make the vector grow.
  auto& context = *m_contexts.emplace_back(std::make_unique<Context>(std::string(sourceName)));
  SceneObject* root = BuildObject(document, parent, context, 0);
  if (!root) return nullptr;
  context.AddRoot(root);
  // Runs once the tree stands but before any component field is read, so the caller can position
  // the root first.
  if (place) place(*root);
  Finish();
  return root;
}

bool TemplateBuilder::BuildScene(const json& document, std::string_view sourceName) {
  auto& context = *m_contexts.emplace_back(std::make_unique<Context>(std::string(sourceName)));
  context.SetSceneMode();
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
    context.Report("a scene needs an \"objects\" array");
    return false;
  }
  // A definition that fails is left out and the rest are still built; the false result then tells
  // the caller that the scene is incomplete.
  for (const json& def : document["objects"])
    if (SceneObject* root = BuildObject(def, nullptr, context, 0)) context.AddRoot(root);
  Finish();
  return !m_failed;
}

SceneObject* TemplateBuilder::BuildObject(const json& def, SceneObject* parent, Context& context, int depth) {
  if (!def.is_object()) {
    context.Report("an object must be a JSON object, got " + def.dump());
    m_failed = true;
    return nullptr;
  }
  if (def.contains("template")) return BuildInstance(def, parent, context, depth);

  SceneObject* object = Runtime::Current().CreateObject(def.value("name", std::string("Object")), parent);
  if (!ApplyObjectSettings(*object, def, context)) m_failed = true;
  AddComponents(*object, def, context, false);
  if (def.contains("children")) {
    if (!def["children"].is_array()) context.Report("\"children\" of '" + object->Name() + "' must be an array");
    else
      for (const json& child : def["children"]) BuildObject(child, object, context, depth);
  }
  return object;
}

SceneObject* TemplateBuilder::BuildInstance(const json& def, SceneObject* parent, Context& context, int depth) {
  const json& pathValue = def["template"];
  // Depth counts templates inside templates, not children, which pass it on unchanged. The limit
  // also ends a template that contains itself.
  if (!pathValue.is_string() || depth >= kMaxTemplateNesting) {
    context.Report("bad or too deeply nested template instance " + pathValue.dump());
    m_failed = true;
    return nullptr;
  }
  const std::string path = pathValue.get<std::string>();
  auto doc = Resources::LoadJson(path);
  if (!doc) {
    context.Report("instance of missing template '" + path + "'");
    m_failed = true;
    return nullptr;
  }
  // The template's own references resolve in this inner context, so two instances of one template
  // can use the same ids without a clash.
  auto& inner = *m_contexts.emplace_back(std::make_unique<Context>(path));
  SceneObject* object = BuildObject(*doc, parent, inner, depth + 1);
  if (!object) return nullptr;
  inner.AddRoot(object);
  // Applied after the template's own settings, so the instance's values replace them: a template
  // at position 0,0,0 instanced with 5,0,0 ends at 5,0,0. The outer context is passed, so an id
  // given here belongs to the document that holds the instance.
  if (!ApplyObjectSettings(*object, def, context)) m_failed = true;
  AddComponents(*object, def, context, true);
  if (def.contains("children") && def["children"].is_array())
    for (const json& child : def["children"]) BuildObject(child, object, context, depth);
  return object;
}

bool TemplateBuilder::ApplyObjectSettings(SceneObject& object, const json& def, Context& context) {
  bool ok = true;
  auto readVec3 = [&](const char* key, auto apply) {
    if (!def.contains(key)) return;
    Vec3 v;
    // The three floats are read straight into v through its x, so Vec3 must keep x, y and z
    // contiguous. Nothing is applied unless the read succeeds.
    if (ReadFloats(def[key], {&v.x, 3})) apply(v);
    else {
      context.Report(std::string("\"") + key + "\" of '" + object.Name() + "' must be three numbers");
      ok = false;
    }
  };
  if (def.contains("name") && def["name"].is_string()) object.SetName(def["name"].get<std::string>());
  if (def.contains("tag") && def["tag"].is_string()) object.SetTag(def["tag"].get<std::string>());
  if (def.contains("id") && def["id"].is_string()) context.AddId(def["id"].get<std::string>(), &object);
  readVec3("position", [&](Vec3 v) { object.GetTransform().SetLocalPosition(v); });
  readVec3("rotation", [&](Vec3 v) { object.GetTransform().SetLocalEulerAngles(v); });
  readVec3("scale", [&](Vec3 v) { object.GetTransform().SetLocalScale(v); });
  if (def.contains("active")) {
    // The wanted state is handed to m_creation rather than set here, because components and
    // children have not been added yet.
    if (def["active"].is_boolean()) m_creation.SetActiveLater(&object, def["active"].get<bool>());
    else ok = false;
  }
  return ok;
}

void TemplateBuilder::AddComponents(SceneObject& object, const json& def, Context& context, bool mergeByType) {
  if (!def.contains("components")) return;
  if (!def["components"].is_array()) {
    context.Report("\"components\" of '" + object.Name() + "' must be an array");
    return;
  }
  for (const json& cdef : def["components"]) {
    if (!cdef.is_object() || !cdef.contains("type") || !cdef["type"].is_string()) {
      context.Report("a component of '" + object.Name() + "' needs a \"type\"");
      continue;
    }
    const std::string typeName = cdef["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || !type->createComponent) {
      context.Report("unknown component type '" + typeName + "' on '" + object.Name() + "'");
      continue;
    }
    Component* target = nullptr;
    // An instance's entry changes the component the template already made instead of adding a
    // second one. With several of that type the last is taken, as the loop does not stop at a
    // match.
    if (mergeByType)
      for (const auto& existing : object.Components())
        if (&existing->Type() == type) target = existing.get();
    if (!target) {
      target = Runtime::Current().AttachComponent(object, *type);
      if (!target) continue;
      m_creation.Created(target);
    }
    // Only pointers are queued, so the JSON and the context must live until Finish. The template's
    // entries are queued before those of its instance, so on a merged component the instance's
    // value is written last and wins.
    m_fields.push_back({target, &cdef, &context});
  }
}

void TemplateBuilder::SetFields(const PendingFields& p) {
  const TypeInfo& type = p.component->Type();
  for (const auto& [key, value] : p.def->items()) {
    if (key == "type") continue;
    if (key == "enabled") {
      // "enabled" is handled here because it goes through SetEnabled, not through the type's field
      // table.
      if (value.is_boolean()) p.component->SetEnabled(value.get<bool>());
      continue;
    }
    const FieldInfo* field = type.FindField(key);
    if (!field) {
      p.context->Report("'" + type.name + "' has no field '" + key + "'");
      continue;
    }
    if (!field->read(p.component, value, *p.context))
      p.context->Report("field '" + type.name + "." + key + "' cannot take " + value.dump());
  }
}

void TemplateBuilder::Finish() {
  // All fields are set before Complete, so creation finishes on components that already hold their
  // loaded values.
  for (const PendingFields& p : m_fields) SetFields(p);
  m_fields.clear();
  m_creation.Complete();
}

}  // namespace engine
