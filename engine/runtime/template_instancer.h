#pragma once
// Builds scene objects from a compiled template, in the same three passes
// and order as TemplateBuilder: make every object and component, then set
// the fields (references may point at objects made later), then run the
// creation hooks in tree order.
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/runtime/compiled_template.h"
#include "engine/runtime/creation_pass.h"
#include "engine/runtime/scene_object.h"

namespace engine {

class TemplateInstancer {
 public:
  TemplateInstancer();
  ~TemplateInstancer();
  // `place`, when given, runs on the root before the fields are set and the
  // creation hooks run.
  SceneObject* Instantiate(const CompiledTemplate& compiled, SceneObject* parent,
                           const std::function<void(SceneObject&)>& place = {});

 private:
  class Context;
  struct PendingFields {
    Component* component;
    const CompiledComponent* def;
    Context* context;
  };

  SceneObject* MakeTemplate(const CompiledTemplate& compiled, SceneObject* parent);
  SceneObject* MakeObject(const CompiledObject& def, SceneObject* parent, Context& context);
  void AddComponents(SceneObject& object, const CompiledObject& def, Context& context);
  void SetFields(const PendingFields& pending);
  void Finish();

  std::deque<Context> m_contexts;  // one per template instance; never moves
  std::vector<PendingFields> m_fields;
  CreationPass m_creation;
};

}  // namespace engine
