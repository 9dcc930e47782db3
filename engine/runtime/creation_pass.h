#pragma once
// The last pass of building objects from a template or a scene, shared by
// both builders: authored activity is applied once the hierarchy is
// complete, then every new component's creation hooks run in the order the
// components were made.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Component;
class SceneObject;

class CreationPass {
 public:
  void Reserve(std::size_t components) { m_created.reserve(components); }
  void Created(Component* component) { m_created.push_back(component); }
  void SetActiveLater(SceneObject* object, bool active) { m_activity.emplace_back(object, active); }
  // Applies the activity, then runs the hooks; a hook may destroy a
  // component not yet reached, which is then skipped. Leaves the pass empty.
  void Complete();

 private:
  std::vector<Component*> m_created;
  std::vector<std::pair<SceneObject*, bool>> m_activity;
};

}  // namespace engine
