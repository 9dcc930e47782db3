/*
 * Builds live objects from a compiled template in one walk of its object tree, queueing field
 * values on the way instead of writing them. MakeTemplate opens a separate reference scope for
 * each template instance, nested ones included, and MakeObject recurses through the children
 * within that scope. Finish then drains the queue, so a reference can name an object that comes
 * later in the tree, and completes the creation pass last. The compiled template must outlive the
 * call, because the scopes and the queue point into it.
 */
#include "engine/runtime/template_instancer.h"

#include "engine/runtime/field_codec.h"
#include "engine/runtime/log.h"
#include "engine/runtime/runtime.h"

namespace engine {

// Resolves references within one instance of a template: "#id", or a path
// of names from the template's root object.
class TemplateInstancer::Context : public LoadContext {
 public:
  explicit Context(const CompiledTemplate& compiled) : m_compiled(compiled), m_ids(compiled.ids.size()) {}

  void SetRoot(SceneObject* root) { m_root = root; }
  void SetId(int slot, SceneObject* object) { m_ids[static_cast<size_t>(slot)] = object; }

  SceneObject* FindObject(std::string_view ref) override {
    SceneObject* found = Resolve(ref);
    if (!found) Report("reference '" + std::string(ref) + "' names no object");
    return found;
  }

  void Report(std::string_view problem) override {
    LogError("templates", m_compiled.path + ": " + std::string(problem));
  }

 private:
  // "#door" is compared as "door" with the template's ids, and the matching index is also the slot
  // in m_ids. The slot stays null until MakeObject has reached that object.
  SceneObject* Resolve(std::string_view ref) const {
    if (ref.starts_with('#')) {
      const auto& names = m_compiled.ids;
      for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == ref.substr(1)) return m_ids[i];
      return nullptr;
    }
    // The root is set only once its whole tree is made, which is one reason fields wait for
    // Finish. In a nested template the path starts at that template's own root, not at the outer
    // one.
    if (!m_root) return nullptr;
    return (ref == "." || ref.empty()) ? m_root : m_root->Find(ref);
  }

  const CompiledTemplate& m_compiled;
  std::vector<SceneObject*> m_ids;  // by slot
  SceneObject* m_root = nullptr;
};

TemplateInstancer::TemplateInstancer() = default;
TemplateInstancer::~TemplateInstancer() = default;

SceneObject* TemplateInstancer::Instantiate(const CompiledTemplate& compiled, SceneObject* parent,
                                            const std::function<void(SceneObject&)>& place) {
  m_fields.reserve(compiled.components);
  m_creation.Reserve(compiled.components);
  SceneObject* root = MakeTemplate(compiled, parent);
  if (place) place(*root);
  Finish();
  return root;
}

SceneObject* TemplateInstancer::MakeTemplate(const CompiledTemplate& compiled, SceneObject* parent) {
  // The recursion below may add more contexts while this reference is in use, and queued fields
  // keep its address, so the container must not relocate its elements.
  Context& context = m_contexts.emplace_back(compiled);
  SceneObject* root = MakeObject(compiled.root, parent, context);
  context.SetRoot(root);
  return root;
}

SceneObject* TemplateInstancer::MakeObject(const CompiledObject& def, SceneObject* parent, Context& context) {
  SceneObject* object = nullptr;
  if (def.instanceOf) {
    // The nested template is built completely first; the name, tag, transform and components of
    // this definition are then laid over its root.
    object = MakeTemplate(*def.instanceOf, parent);
    if (def.name) object->SetName(*def.name);
  } else {
    // A definition that is not an instance must carry a name, since it is dereferenced unchecked.
    object = Runtime::Current().CreateObject(*def.name, parent);
    object->ReserveComponents(def.components.size());
  }
  if (def.tag) object->SetTag(*def.tag);
  // For a nested instance this records its root under the outer template's id; ids inside it stay
  // in its own context.
  if (def.idSlot >= 0) context.SetId(def.idSlot, object);
  Transform& transform = object->GetTransform();
  if (def.position) transform.SetLocalPosition(*def.position);
  if (def.rotation) transform.SetLocalEulerAngles(*def.rotation);
  if (def.scale) transform.SetLocalScale(*def.scale);
  if (def.active) m_creation.SetActiveLater(object, *def.active);
  AddComponents(*object, def, context);
  // Children listed on an instance are added after those the nested template made itself.
  for (const CompiledObject& child : def.children) MakeObject(child, object, context);
  return object;
}

void TemplateInstancer::AddComponents(SceneObject& object, const CompiledObject& def, Context& context) {
  for (const CompiledComponent& cdef : def.components) {
    Component* target = nullptr;
    // A component marked onInstance reuses one of the same type that the nested template made. The
    // loop runs on after a match, so with two of that type the last one is taken. If none matches,
    // a new component is attached.
    if (cdef.onInstance)
      for (const auto& existing : object.Components())
        if (&existing->Type() == cdef.type) target = existing.get();
    if (!target) {
      target = Runtime::Current().AttachComponent(object, *cdef.type);
      if (!target) continue;
      m_creation.Created(target);
    }
    // A reused component is queued a second time, behind the nested template's own entry, so the
    // values given on the instance win.
    m_fields.push_back({target, &cdef, &context});
  }
}

void TemplateInstancer::SetFields(const PendingFields& p) {
  for (const CompiledField& field : p.def->fields) {
    // An entry without field info carries the component's enabled flag.
    if (!field.info) {
      p.component->SetEnabled(field.enabled);
    } else if (field.kept) {
      // An earlier instance already read this value, so it is copied without touching the JSON.
      field.kept(p.component);
    } else if (!field.info->read(p.component, *field.value, *p.context)) {
      p.context->Report("field '" + p.component->Type().name + "." + field.info->name + "' cannot take " +
                        field.value->dump());
    } else if (field.info->keep) {
      // Reached only after a good read: a value that cannot be read is never kept and is reported
      // again for each instance.
      field.kept = field.info->keep(p.component);
    }
  }
}

void TemplateInstancer::Finish() {
  for (const PendingFields& p : m_fields) SetFields(p);
  m_fields.clear();
  m_creation.Complete();
}

}  // namespace engine
