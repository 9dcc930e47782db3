#pragma once
// Turns template and scene JSON into scene objects in three passes: make
// every object and component, then set the fields (references may point at
// objects made later in the same document), then run the creation hooks
// in tree order.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime/creation_pass.h"
#include "engine/runtime/field_codec.h"

namespace engine {

// Nested template instances deeper than this are refused: a template that
// includes itself stops here.
inline constexpr int kMaxTemplateNesting = 32;

class TemplateBuilder {
 public:
  TemplateBuilder();
  ~TemplateBuilder();
  // Builds one template under `parent`; null when the document is unusable.
  // `place`, when given, runs on the root before the fields are set and the
  // creation hooks run.
  SceneObject* BuildTemplate(const nlohmann::json& document, std::string_view sourceName, SceneObject* parent,
                             const std::function<void(SceneObject&)>& place = {});
  // Builds every object of a scene document as roots of the active scene.
  bool BuildScene(const nlohmann::json& document, std::string_view sourceName);

 private:
  class Context;
  struct PendingFields {
    Component* component;
    const nlohmann::json* def;
    Context* context;
  };

  SceneObject* BuildObject(const nlohmann::json& def, SceneObject* parent, Context& context, int depth);
  SceneObject* BuildInstance(const nlohmann::json& def, SceneObject* parent, Context& context, int depth);
  bool ApplyObjectSettings(SceneObject& object, const nlohmann::json& def, Context& context);
  void AddComponents(SceneObject& object, const nlohmann::json& def, Context& context, bool mergeByType);
  void SetFields(const PendingFields& pending);
  void Finish();

  std::vector<std::unique_ptr<Context>> m_contexts;
  std::vector<PendingFields> m_fields;
  CreationPass m_creation;
  bool m_failed = false;
};

}  // namespace engine
